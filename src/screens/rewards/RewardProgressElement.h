#pragma once

// One piece of the puzzle that shows a reward being earned.

#include "engine/audio/AudioSource.h"
#include "engine/ui/CanvasGroup.h"
#include "screens/rewards/PuzzlePiece.h"
#include "toolkit/tween/AbstractAnimation.h"

namespace Quillby {

class RewardProgressElement : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quillby::CanvasGroup* fadeGroup MEMBER fadeGroup REQUIRED)
    Q_PROPERTY(Quillby::PuzzlePiece* rewardImage MEMBER rewardImage REQUIRED)
    Q_PROPERTY(float revealFadeDuration MEMBER revealFadeDuration)
    Q_PROPERTY(float revealDelay MEMBER revealDelay)
    Q_PROPERTY(QUrl unlockedAudioClip MEMBER unlockedAudioClip)

public:
    /// The piece shows only when both flags are true.
    void SetIcon(const Sprite& picture, bool isUnlocked, bool startRevealed);
    void RevealReward(Callback<> onComplete);
    void TryStopRevealAnimation() { revealAnimation = nullptr; }

Q_SIGNALS:
    /// For the template's own flourish.
    void revealing();

protected:
    void OnDestroy() override;

private:
    void BeginReveal();

    CanvasGroup* fadeGroup = nullptr;
    PuzzlePiece* rewardImage = nullptr;
    float revealFadeDuration = 0.3F;
    float revealDelay = 0.8F;
    QUrl unlockedAudioClip;

    ScopedAnimation revealAnimation;
    /// Only while the sound lasts, because the channel then goes back to the pool.
    QPointer<AudioSource> audioSource;
};

} // namespace Quillby
