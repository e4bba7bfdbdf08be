#pragma once

// Plays a character's sounds by name, and silences the last of them when the character goes.
//
//     RhinoAudioPlayer { AnimationSound { name: "munch"; audioConfig: AudioConfig { audioClips: [...] } } }
//     ClipEvent { time: 0.3; method: "Chew"; argument: "munch" }

#include "engine/scene/Behaviour.h"
#include "toolkit/audio/AudioConfig.h"

namespace Quillby {

class AnimationSound : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(Quillby::AudioConfig* audioConfig MEMBER audioConfig)

public:
    QString name;
    AudioConfig* audioConfig = nullptr;
};

class AnimationAudioPlayer : public Behaviour {
    Q_OBJECT
    QML_ANONYMOUS
    Q_CLASSINFO("DefaultProperty", "animationAudio")
    Q_PROPERTY(QQmlListProperty<Quillby::AnimationSound> animationAudio READ SoundList)

public:
    /// An empty or unknown name plays nothing.
    void PlayAudio(const QString& audioName, float fadeInTime = 0, Callback<> onComplete = {});
    AudioConfig* GetAnimationAudioWithName(const QString& audioName) const;

protected:
    void OnDestroy() override;

private:
    QQmlListProperty<AnimationSound> SoundList() { return {this, &animationAudio}; }

    QList<AnimationSound*> animationAudio;
    QPointer<AudioConfig> currentAudioConfig;
};

} // namespace Quillby
