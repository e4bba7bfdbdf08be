#pragma once

#include "content/model/words/PhonicsWordConfig.h"
#include "engine/base/Types.h"

#include <array>

namespace Quillby {

/// A grid of letters with words hidden in it, rightwards and downwards. Cells are numbered row by row from the top
/// left.
class WordSearchGrid {
public:
    static constexpr int MAXIMUM_ATTEMPTS = 100;
    static constexpr int ROWS = 5;
    static constexpr int COLS = 6;
    static constexpr int GRID_SIZE = ROWS * COLS;

    /// Hides `totalWords` of the candidates or, when that cannot be done, as many as the last attempt placed.
    WordSearchGrid(const WordList& candidates, int totalWords);

    /// Gives each empty cell a filler. None is used twice until all have been used.
    void FillSpaces(const QStringList& fillers);
    void FillSpaces(const WordList& fillers) { FillSpaces(LettersOf(fillers)); }

    /// The attempt that placed all the words; 0 when none did.
    int NumAttempts() const { return numAttempts; }
    const std::array<QString, GRID_SIZE>& Cells() const { return cells; }
    const QStringList& Words() const { return words; }
    /// The first and last cell of each word.
    const QList<Vector2>& WordLocations() const { return wordLocations; }
    const QList<AudioClip>& WordAudio() const { return wordAudio; }
    /// The grid and its solutions, for debugging.
    QString ToString() const;

private:
    struct Direction {
        int columns;
        int rows;
    };

    void Clear();
    /// These yield the number of letters that they added to the grid.
    int TryPlaceWord(const PhonicsPair& word);
    int TryLocation(const PhonicsPair& word, Direction direction, int start);

    int numAttempts = 0;
    std::array<QString, GRID_SIZE> cells;
    QStringList solutions;
    QStringList words;
    QList<Vector2> wordLocations;
    QList<AudioClip> wordAudio;
};

} // namespace Quillby
