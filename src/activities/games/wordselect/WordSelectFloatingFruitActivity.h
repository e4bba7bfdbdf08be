#pragma once

#include "activities/games/wordselect/WordSelectGame.h"

namespace Quillby {

/// Six answers a round, whatever the schema. The right one comes first, and the graph places them.
class WordSelectFloatingFruitActivity
    : public ACTIVITY_BASE(WordSelectGame<WordSelectActivityConfig, WordSelectFloatingLoopVariables>) {
    Q_OBJECT
    QML_ELEMENT

public:
    void LoopStart(int currentIndex) override;

    static constexpr int DISTRACTOR_WORD_LIST_SIZE = 6;

private:
    void Initialize(const WordSelectActivityConfig& config) override;

    WordList shuffledGameWordsList;
};

} // namespace Quillby
