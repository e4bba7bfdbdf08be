#pragma once

#include "activities/games/wordselect/LetterQuestions.h"
#include "activities/games/wordselect/WordSelectGame.h"

namespace Quillby {

/// Shows a letter and asks for its match: in the other case, when the letters include capitals.
class WordSelectAntBranchActivity
    : public ACTIVITY_BASE(WordSelectGame<WordSelectFailableActivityConfig, WordSelectFailableLoopVariables>) {
    Q_OBJECT
    QML_ELEMENT

public:
    void LoopStart(int currentIndex) override;

private:
    void Initialize(const WordSelectFailableActivityConfig& config) override;
    void PublishRound(int currentIndex);

    LetterQuestions questions;
};

} // namespace Quillby
