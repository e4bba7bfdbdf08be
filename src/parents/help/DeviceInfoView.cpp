/*
 * Plays the notice that confirms a copy, keeping the animation in a member so that a new request
 * replaces the old one.
 */
#include "parents/help/DeviceInfoView.h"

#include "toolkit/tween/AnimationCollection.h"
#include "toolkit/tween/Ease.h"

namespace Quillby {

void DeviceInfoView::ShowCopied()
{
    const auto notice = std::make_shared<SequencedAnimation>();
    notice->Wait(1).Fade(copiedCanvasGroup, 1.F, 0.F, 1.F, Ease::Sine::In);
    fadeAnimation = notice;
    // The fade begins only after the one-second wait, so the notice has to be made visible here
    // first.
    copiedCanvasGroup->SetAlpha(1);
    notice->Play();
}

} // namespace Quillby
