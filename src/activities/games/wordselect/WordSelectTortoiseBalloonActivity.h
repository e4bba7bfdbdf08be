#pragma once

#include "activities/games/wordselect/WordSelectGame.h"

namespace Quillby {

/// Asks for the words in rotation, each among fresh wrong words.
class WordSelectTortoiseBalloonActivity : public ACTIVITY_BASE(WordSelectGame<WordSelectFailableActivityConfig>) {
    Q_OBJECT
    QML_ELEMENT

public:
    void LoopStart(int currentIndex) override;

private:
    void Initialize(const WordSelectFailableActivityConfig& config) override;

    WordList correctWordList;
};

} // namespace Quillby
