/*
 * Passes triggers, integers and skins from a machine's graph to the animators and skeletons of
 * scene objects, and reads a clip's length back. Components are looked up on entry, except for the
 * bridge, which is found at set-up; where one is absent, nothing is set. The two actions that can
 * wait hold until the animator calls back.
 */
#include "activities/actions/SkeletonActions.h"

#include "activities/glue/SkeletonTriggerAnimator.h"
#include "engine/animation/Skeleton.h"
#include "toolkit/utils/CollectionExtensions.h"

namespace Quillby::StateMachineExtentions {

void SkeletonTriggerAnimation::OnEnter()
{
    auto* character = TargetComponent<SkeletonTriggerAnimator>();
    if (!character)
        return;
    // The reset has to come before the new trigger, or it would clear that one too.
    if (removeAllTriggersFirst)
        character->ResetTriggers();
    // Holding depends on the result, because a refused request leaves no callback to end the wait.
    if (!waitForEndOfAnimation)
        character->SetTrigger(trigger);
    else if (character->SetTrigger(trigger, {Scope(), [this] { Finish(); }}))
        Hold();
}

void SkeletonIntegerAnimation::OnEnter()
{
    auto* character = TargetComponent<SkeletonTriggerAnimator>();
    if (!character)
        return;
    if (!waitForEndOfAnimation)
        character->SetInteger(integerName, integerValue);
    else if (character->SetInteger(integerName, integerValue, {Scope(), [this] { Finish(); }}))
        Hold();
}

void SkeletonResetTriggerAnimation::OnEnter()
{
    if (auto* character = TargetComponent<SkeletonTriggerAnimator>())
        character->ResetTriggers();
}

void SkeletonArrayTriggerAnimation::OnEnter()
{
    for (auto* character : ComponentsOf<SkeletonTriggerAnimator>(sceneObjects)) {
        // An object without the component is skipped, and the rest still get the trigger.
        if (!character)
            continue;
        if (removeAllTriggersFirst)
            character->ResetTriggers();
        character->SetTrigger(trigger);
    }
}

void SkeletonArrayIntegerAnimation::OnEnter()
{
    for (auto* character : ComponentsOf<SkeletonTriggerAnimator>(sceneObjects)) {
        if (character)
            character->SetInteger(name, value);
    }
}

void SkeletonSetSkin::OnEnter()
{
    auto* skeleton = TargetComponent<Skeleton>();
    if (!skeleton)
        return;
    skeleton->SetSkin(skin);
    if (clearSkinCache)
        skeleton->SetToSetupPose();
}

void ArraySkeletonSetSkins::OnEnter()
{
    // Null entries keep their place in this list, so target i still lines up with skin i.
    const QList<Skeleton*> skeletons = ComponentsOf<Skeleton>(arrayTargets);
    const QVariantList skins = MachineValue::Elements(arraySkins);
    // An empty skin list ends the loop before its first pass, so Random() always has something to
    // draw from.
    for (qsizetype i = 0; i < skeletons.size() && !skins.isEmpty(); ++i) {
        // In order, three targets and two skins give the third an invalid value, which is passed
        // over below. Random draws are separate, so two targets can get the same skin.
        const QVariant skin = randomize ? CollectionExtensions::Random(skins) : skins.value(i);
        if (skeletons[i] && skin.isValid())
            skeletons[i]->SetSkin(skin.toString());
    }
}

void TriggerAnimationsViaBridge::OnSetUp()
{
    animatorFSMBridge = animatorBridge ? animatorBridge->GetComponent<AnimatorFSMBridge>() : nullptr;
}

void TriggerAnimationsViaBridge::OnEnter()
{
    if (animatorFSMBridge)
        animatorFSMBridge->TriggerAnimations(trigger);
}

void GetAnimationClipLength::OnEnter()
{
    const auto* animator = animatorObject ? animatorObject->GetComponent<Animator>() : nullptr;
    // The optional tells a missing clip from one of length 0, which is still stored.
    if (const auto length = animator ? animator->ClipLength(clipName) : std::nullopt)
        Variable(clipLengthOutput).Set(*length);
}

} // namespace Quillby::StateMachineExtentions
