#pragma once

#include "activities/games/wordselect/WordSelectGame.h"

namespace Quillby {

/// Deals the shuffled words into a fresh group for each round, and asks for one of the group.
class WordSelectActivity : public ACTIVITY_BASE(WordSelectGame<WordSelectActivityConfig>) {
    Q_OBJECT
    QML_ELEMENT

public:
    void LoopStart(int currentIndex) override;

private:
    void Initialize(const WordSelectActivityConfig& config) override;

    std::vector<WordList> shuffledWordList;
};

} // namespace Quillby
