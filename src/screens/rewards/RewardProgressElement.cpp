/*
 * Shows a piece at once or keeps it transparent until RevealReward fades it in with a sound.
 */
#include "screens/rewards/RewardProgressElement.h"

#include "toolkit/audio/AudioSystemExtension.h"
#include "toolkit/tween/AnimationCollection.h"

namespace Quillby {

void RewardProgressElement::SetIcon(const Sprite& picture, bool isUnlocked, bool startRevealed)
{
    rewardImage->SetSprite(picture);
    fadeGroup->SetAlpha(isUnlocked && startRevealed ? 1 : 0);
}

void RewardProgressElement::RevealReward(Callback<> onComplete)
{
    auto reveal = std::make_shared<SequencedAnimation>();
    // The sound and the `revealing` signal wait for the delay too, so they start together with the
    // fade and not with the call.
    reveal->Wait(revealDelay)
        .Invoke({this, [this] { BeginReveal(); }})
        .Fade(fadeGroup, 0, 1, revealFadeDuration, Ease::Sine::In);
    revealAnimation = reveal;
    reveal->Play(std::move(onComplete));
}

void RewardProgressElement::BeginReveal()
{
    // Forgetting the source when its sound ends keeps OnDestroy from stopping a channel that may
    // be playing something else by then.
    const auto forget = [this](AudioSource*) { audioSource = nullptr; };
    audioSource = AudioSystemExtension::Play(AudioClip{unlockedAudioClip}, 1, false, {this, forget});
    Q_EMIT revealing();
}

void RewardProgressElement::OnDestroy()
{
    TryStopRevealAnimation();
    AudioSystemExtension::Stop(audioSource.data(), true);
}

} // namespace Quillby
