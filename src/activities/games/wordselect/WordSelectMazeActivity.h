#pragma once

#include "activities/games/wordselect/LetterQuestions.h"
#include "activities/games/wordselect/WordSelectGame.h"

namespace Quillby {

/// Asks for one letter a round, among letters that are only ever wrong.
class WordSelectMazeActivity : public ACTIVITY_BASE(WordSelectGame<WordSelectFailableActivityConfig>) {
    Q_OBJECT
    QML_ELEMENT

public:
    void LoopStart(int currentIndex) override;

private:
    void Initialize(const WordSelectFailableActivityConfig& config) override;

    LetterQuestions questions;
};

} // namespace Quillby
