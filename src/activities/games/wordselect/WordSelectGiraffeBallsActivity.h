#pragma once

#include "activities/games/wordselect/WordSelectGame.h"

namespace Quillby {

/// The board keeps its places, and a spare from its tail takes the place of each word that has been found.
class WordSelectGiraffeBallsActivity : public ACTIVITY_BASE(WordSelectGame<WordSelectActivityConfig>) {
    Q_OBJECT
    QML_ELEMENT

public:
    void LoopStart(int currentIndex) override;

private:
    void Initialize(const WordSelectActivityConfig& config) override;

    WordList correctWordList;
    /// The words in play, then the spares.
    WordList shuffledGameWordsList;
    WordPtr correctWord;
};

} // namespace Quillby
