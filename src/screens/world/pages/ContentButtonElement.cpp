/*
 * Changes how an item's card looks and steers its switch from one item to the next.
 * HideContentCard starts the switch, SetContentButtonUnlocked marks the new item as in place, and
 * only then does the unlock event run its callback.
 */
#include "screens/world/pages/ContentButtonElement.h"

#include "engine/base/RandomSource.h"
#include "screens/world/WorldDefines.h"
#include "screens/world/WorldUtils.h"
#include "toolkit/tween/TweenBuilders.h"

namespace Quillby {

void ContentButtonElement::SetContentButtonUnlocked(bool on)
{
    // Lets the next unlock event through; without this a reused card would never run OnUnlockCard.
    awaitsRefresh = false;
    SetUnlocked(on);
    SetAnimatorBool(WorldDefines::Resources::WORLD_ANIM_CONTENT_UNLOCKED, on);
}

void ContentButtonElement::SetIconRotation(float degrees)
{
    constexpr float TILT_DURATION = 0.3F;
    contentCardAnimation =
        Tween::RotateTo(contentCard, Vector3(0, 0, degrees), TILT_DURATION, Ease::Bounce::InOut, true);
    contentCardAnimation->Play();
}

void ContentButtonElement::SetCarColour()
{
    if (vehicleImage)
        vehicleImage->SetSprite(WorldUtils::GetRandomCarColour());
}

void ContentButtonElement::SetRandomOffset(float xMin, float xMax, float yMin, float yMax)
{
    antTransform->SetAnchoredPosition({RandomSource::Range(xMin, xMax), RandomSource::Range(yMin, yMax)});
}

void ContentButtonElement::FlipContentButton()
{
    // The drop container and the tick are mirrored along with the whole, and the two mirrorings
    // cancel out: -1 * -1 = 1.
    for (SceneObject* part : {Object(), waterDropContainer, complete})
        part->SetLocalScale(part->LocalScale() * Vector3(-1, 1, 1));
}

void ContentButtonElement::HideContentCard()
{
    // Set before the trigger, so an unlock event left over from the previous change cannot use up
    // the new callback.
    awaitsRefresh = true;
    Button()->SetInteractable(false);
    SetAnimatorTrigger(WorldDefines::Resources::WORLD_ANIM_CONTENT_CHANGE);
}

void ContentButtonElement::AnimEventUnlockContentCard()
{
    // The previous change may reach its end in the very frame in which the next one is asked for.
    if (!awaitsRefresh)
        std::exchange(OnUnlockCard, nullptr)();
}

} // namespace Quillby
