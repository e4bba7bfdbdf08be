#pragma once

#include "activities/games/wordselect/WordSelectGame.h"

namespace Quillby {

/// One question at a time, which the graph has dealt anew. No word is asked twice until all have been answered.
class WordSelectGiraffeBarActivity : public ACTIVITY_BASE(WordSelectGame<WordSelectActivityConfig>) {
    Q_OBJECT
    QML_ELEMENT

public:
    void LoopStart(int currentIndex) override;
    Q_INVOKABLE void SetWordQuestions();
    Q_INVOKABLE void StoreCorrectWordToList();

private:
    void Initialize(const WordSelectActivityConfig& config) override;

    WordPtr correctWord;
    WordList shuffledGameWordsList;
    WordList correctlyAnsweredWordsList;
};

} // namespace Quillby
