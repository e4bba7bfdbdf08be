#pragma once

#include "activities/games/wordselect/WordSelectGame.h"

namespace Quillby {

/// Shows one part of the spoken word, and offers the other among the same parts of other words.
class WordSelectMeerkatCrossingActivity
    : public ACTIVITY_BASE(WordSelectGame<WordSelectActivityConfig, WordSelectBridgeBuilderLoopVariables>) {
    Q_OBJECT
    QML_ELEMENT

public:
    void LoopStart(int currentIndex) override;

private:
    void Initialize(const WordSelectActivityConfig& config) override;
    WordList GetWordsForRound(int currentIndex, int correctAnswerIndex) const;
    /// `currentWord`, or a word to put in its place when another of the set would give the same answer.
    WordPtr GetNonMatchingWord(const WordList& wordsToNotMatch, const WordPtr& currentWord,
                               bool isAnswerFirstSection) const;

    WordList shuffledGameWordsList;
    WordList incorrectWordList;
    int groupSize = 1;
};

} // namespace Quillby
