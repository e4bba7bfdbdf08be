#pragma once

#include "activities/games/wordselect/WordSelectGame.h"

namespace Quillby {

/// One board for the whole game, of which each round asks for another word.
class WordSelectRhinoHatActivity : public ACTIVITY_BASE(WordSelectGame<WordSelectFailableActivityConfig>) {
    Q_OBJECT
    QML_ELEMENT

public:
    void LoopStart(int currentIndex) override;

private:
    void Initialize(const WordSelectFailableActivityConfig& config) override;

    WordList correctWordList;
    WordList shuffledGameWordsList;
};

} // namespace Quillby
