#pragma once

#include "activities/framework/SingleActivity.h"
#include "activities/games/spelling/RepeatQueue.h"
#include "activities/games/spelling/TypeWordVariables.h"
#include "content/model/activities/TypeWordActivityConfig.h"

namespace Quillby {

/// Asks for a word, seen or heard, to be typed. Those that are typed wrongly come again after the others.
class TypeWordActivity : public ACTIVITY_OF(TypeWordActivityConfig) {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int repeatWordsRemaining READ RepeatWordsRemaining)

public:
    void LoopStart(int currentIndex) override;
    /// Takes the letters of the word that was asked for, not those that were typed.
    Q_INVOKABLE void HandleIncorrectWord(const QString& letters);
    int RepeatWordsRemaining() const { return words.Remaining(); }

private:
    void Initialize(const TypeWordActivityConfig& config) override;
    void Publish(const WordPtr& word) const;

    std::optional<TypeWordLoopVariables> loopVariables;
    RepeatQueue<WordPtr> words;
};

} // namespace Quillby
