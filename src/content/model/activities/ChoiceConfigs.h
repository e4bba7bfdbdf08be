#pragma once

#include "content/model/activities/ActivityConfig.h"

// Configurations of the games in which the child taps letters or pictures.

namespace Quillby {

class KnockoutActivityConfig : public DistractorActivityConfig {};

class LetterSelectActivityConfig : public ActivityConfig {};

/// The child taps the pictures that have a sound: `words` have it, `incorrectWords` do not.
class MultiSelectActivityConfig : public BoardActivityConfig {
public:
    AudioClip answerPhoneme;

    void UpdateValues(const ActivityConfigData& data) override;
    QStringList GetLearningWords() const override { return SoundOf(answerPhoneme); }
    bool GetIsAudio() const override { return true; }
    void Describe(AssetFields& fields) override;
};

} // namespace Quillby
