#pragma once

#include "engine/audio/AudioSource.h"

namespace Quillby {

/// A game's one speaking voice: a new speech cuts the one before, so lines never overlap.
class Narration : public AudioSource {
    Q_OBJECT
    QML_ELEMENT
    /// For moving a character's mouth.
    Q_PROPERTY(bool speaking MEMBER speaking NOTIFY speakingChanged)

public:
    using AudioSource::AudioSource;

    /// That of the object or its nearest ancestor to have one. It is added when there is none.
    static Narration& Of(SceneObject& object);

    /// Speaks the clips one after another, and yields the speech's number.
    int Speak(QList<AudioClip> clips);
    bool IsSpeaking(int speech) const { return speaking && speech == speeches; }

Q_SIGNALS:
    void speakingChanged();

private:
    void Update() override;
    void OnDisable() override;

    QList<AudioClip> remaining;
    int speeches = 0;
    bool speaking = false;
};

} // namespace Quillby
