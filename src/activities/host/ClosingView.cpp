/*
 * Fades the background in from transparent while the fanfare plays, shows the held-back object
 * when the fade completes, and stops the fanfare with the screen.
 */
#include "activities/host/ClosingView.h"

#include "toolkit/audio/AudioSystemExtension.h"
#include "toolkit/tween/TweenBuilders.h"

namespace Quillby {

void ClosingView::PlayIntro(SceneObject* reveal)
{
    if (reveal)
        reveal->SetActive(false);
    // Transparent at once, before the animation's first step.
    background->SetAlpha(0);
    introAnimation = Tween::Fade(background, 0, 1, fadeInDuration, Ease::Expo::Out);
    introAnimation->Play({this, [reveal] {
                              if (reveal)
                                  reveal->SetActive(true);
                          }});
    AudioSystemExtension::Play(fanfareAudio.data());
}

void ClosingView::OnDestroy()
{
    AudioSystemExtension::Stop(fanfareAudio.data());
}

} // namespace Quillby
