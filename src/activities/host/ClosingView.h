#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "toolkit/audio/AudioConfig.h"
#include "toolkit/tween/AbstractAnimation.h"

namespace Quillby {

/// What the two screens that close a game share: a background that fades in to a fanfare, and a single way on.
class ClosingView : public Behaviour {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(Quillby::CanvasGroup* background MEMBER background REQUIRED)
    Q_PROPERTY(Quillby::AudioConfig* fanfareAudio MEMBER fanfareAudio)
    Q_PROPERTY(Quillby::Button* skipButton MEMBER skipButton)
    Q_PROPERTY(float screenDuration MEMBER screenDuration)
    Q_PROPERTY(float fadeInDuration MEMBER fadeInDuration)

public:
    float ScreenDuration() const { return screenDuration; }
    Button* SkipButton() const { return skipButton; }

    /// True the first time only, so that a skip and the countdown cannot both move on.
    bool TryContinue() { return !std::exchange(wasSkipped, true); }

protected:
    /// `reveal`, which may be null, is hidden until the background has faded in.
    void PlayIntro(SceneObject* reveal);
    void OnDestroy() override;

private:
    CanvasGroup* background = nullptr;
    QPointer<AudioConfig> fanfareAudio;
    Button* skipButton = nullptr;
    float screenDuration = 4;
    float fadeInDuration = 0.75F;
    ScopedAnimation introAnimation;
    bool wasSkipped = false;
};

} // namespace Quillby
