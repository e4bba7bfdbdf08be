#pragma once

#include "activities/games/wordselect/WordSelectGame.h"

namespace Quillby {

/// A row of words that loses each one that is found. The word asked for is among its first three.
class WordSelectTortoiseFruitActivity : public ACTIVITY_BASE(WordSelectGame<WordSelectActivityConfig>) {
    Q_OBJECT
    QML_ELEMENT

public:
    void LoopStart(int currentIndex) override;

private:
    void Initialize(const WordSelectActivityConfig& config) override;

    WordList shuffledGameWords;
    int lastCorrectIndex = -1;
};

} // namespace Quillby
