#pragma once

#include "activities/games/wordselect/WordSelectGame.h"

namespace Quillby {

/// Each round asks for several words, one after another, among eight boxes.
class WordSelectMeerkatShoppingActivity : public ACTIVITY_BASE(WordSelectGame<WordSelectActivityConfig>) {
    Q_OBJECT
    QML_ELEMENT

public:
    void LoopStart(int currentIndex) override;
    Q_INVOKABLE void SetupNextWordInRound(int currentIndex, int innerLoopCount);

    static constexpr int BOX_COUNT = 8;

private:
    void Initialize(const WordSelectActivityConfig& config) override;
    const WordPtr& Target(int currentIndex, int innerLoopCount) const;
    QString TaughtWord(const QString& shown) const override;

    int wordsInRound = 1;
    WordList shuffledGameWordsList;
    /// The word asked for now, which the graphs know only by its shown letters.
    WordPtr currentTarget;
};

} // namespace Quillby
