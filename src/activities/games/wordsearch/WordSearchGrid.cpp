/*
 * Hides words in a fixed grid by repeated random attempts. Each attempt clears everything,
 * shuffles the candidates and offers them one by one; a word looks for a free place from a random
 * start, and a location is checked in full before any letter is written. The lists of words,
 * audio, locations and solutions grow together, so one index means the same word in all of them.
 * Fillers go in afterwards, as they would block the placing of words.
 */
#include "activities/games/wordsearch/WordSearchGrid.h"

#include "engine/base/Format.h"
#include "toolkit/utils/CollectionExtensions.h"

namespace Quillby {

using CollectionExtensions::Shuffle;

WordSearchGrid::WordSearchGrid(const WordList& candidates, int totalWords)
{
    for (int attempt = 1; attempt < MAXIMUM_ATTEMPTS; ++attempt) {
        // Clearing at the start of an attempt, not after a failed one, is what leaves the last
        // attempt's words in place when none succeeds.
        Clear();
        for (const WordPtr& candidate : Shuffle(candidates)) {
            // A word that fits nowhere is passed over, and the next candidate gets its chance.
            TryPlaceWord(candidate->word);
            if (words.size() >= totalWords) {
                numAttempts = attempt;
                return;
            }
        }
    }
}

void WordSearchGrid::Clear()
{
    cells = {};
    solutions.clear();
    words.clear();
    wordLocations.clear();
    wordAudio.clear();
}

int WordSearchGrid::TryPlaceWord(const PhonicsPair& word)
{
    static constexpr Direction DIRECTIONS[] = {{.columns = 1, .rows = 0}, {.columns = 0, .rows = 1}};

    // Start and direction are random, but the modulo wraps both, so all 2 * 30 combinations are
    // tried before the word is given up.
    const int firstDirection = RandomSource::Range(0, 2);
    const int firstCell = RandomSource::Range(0, GRID_SIZE);
    for (int turn = 0; turn < 2; ++turn) {
        for (int step = 0; step < GRID_SIZE; ++step) {
            const int placed =
                TryLocation(word, DIRECTIONS[(firstDirection + turn) % 2], (firstCell + step) % GRID_SIZE);
            if (placed > 0)
                return placed;
        }
    }
    return 0;
}

int WordSearchGrid::TryLocation(const PhonicsPair& word, Direction direction, int start)
{
    const QString letters = word.letters.toLower();
    const int length = static_cast<int>(letters.size());
    const int column = start % COLS;
    const int row = start / COLS;
    const int lastColumn = column + (length - 1) * direction.columns;
    const int lastRow = row + (length - 1) * direction.rows;
    // A word of 4 letters going right from column 3 would end in column 3 + 3 = 6 and is refused.
    // Without this check it would run on into the next row or past the end of the array.
    if (lastColumn >= COLS || lastRow >= ROWS)
        return 0;

    const auto cellOf = [&](int index) -> QString& {
        // The stride is 1 going right and COLS, 6, going down.
        return cells[static_cast<size_t>(start + index * (direction.rows * COLS + direction.columns))];
    };
    // This pass only reads, so a refused word leaves the grid untouched. Words may cross where
    // they share a letter, which works because all letters are stored in lower case.
    int lettersPlaced = 0;
    for (int i = 0; i < length; ++i) {
        if (cellOf(i).isEmpty())
            ++lettersPlaced;
        else if (cellOf(i) != letters[i])
            return 0;
    }
    // A word that would lie wholly on letters already there, or that has no letters, does not
    // count as placed.
    if (lettersPlaced == 0)
        return 0;

    for (int i = 0; i < length; ++i)
        cellOf(i) = letters[i];
    solutions << Format("{0:<10}\t({1},{2})({3},{4})", letters, column, row, lastColumn, lastRow);
    words << letters;
    wordAudio << word.audioClip;
    // These are two cell numbers, not a column and a row: a word of 3 letters going down from cell
    // 8 gives (8, 20).
    wordLocations << Vector2(QPoint(start, lastRow * COLS + lastColumn));
    return lettersPlaced;
}

void WordSearchGrid::FillSpaces(const QStringList& fillers)
{
    // An empty list would make the modulo below divide by zero.
    if (fillers.isEmpty())
        return;
    const QStringList shuffled = Shuffle(fillers);
    qsizetype used = 0;
    for (QString& cell : cells) {
        if (cell.isEmpty())
            cell = shuffled[used++ % shuffled.size()].toLower();
    }
}

QString WordSearchGrid::ToString() const
{
    // The column headings are written out for 6 columns and must change along with COLS.
    QString text = Format("Attempts: {0}\n", numAttempts) + Format("Grid: {0}x{1}\n", COLS, ROWS) +
                   Format("Number of words: {0}\n\n", words.size()) + "<mspace=1>" + "     0  1  2  3  4  5 ";
    for (size_t cell = 0; cell < cells.size(); ++cell) {
        if (cell % COLS == 0)
            text += Format("\n{0}   ", cell / COLS);
        text += ' ' + cells[cell] + ' ';
    }
    text += "</mspace>\n\n";
    for (const QString& solution : solutions)
        text += solution + '\n';
    return text;
}

} // namespace Quillby
