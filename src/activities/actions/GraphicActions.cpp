/*
 * Runs the visual actions that take time: a colour fade, a swing and an eased number. The first
 * two build an animation, keep it in a member and let its callbacks call Finish, while the number
 * is recalculated in OnUpdate.
 */
#include "activities/actions/GraphicActions.h"

#include "toolkit/tween/AnimationCollection.h"

#include <numbers>

namespace Quillby::StateMachineExtentions {

void TransitionGraphicColor::OnEnter()
{
    auto* graphic = TargetComponent<Graphic>();
    if (!graphic)
        return;
    // The colour is read before the fade starts, because the way back needs it as its end point.
    const QColor originalColor = graphic->Color();
    const float seconds = std::max(duration, 0.0F);
    const auto sequence = std::make_shared<SequencedAnimation>();
    sequence->ColorFade(graphic, originalColor, color, seconds);
    if (reset)
        sequence->ColorFade(graphic, color, originalColor, seconds);
    animation = sequence;

    // Holding comes before Play, so that a callback fired from within Play cannot precede it.
    if (waitToFinish)
        Hold();
    const Callback<> finish{this, [this] { Finish(); }};
    animation->Play(std::max(repeat, 0), {}, finish, finish);
}

void Wiggle::OnEnter()
{
    SceneObject* target = Target();
    if (!target)
        return;
    // The value counts turns from 0 to `cycles`. With an angle of 10, a quarter turn gives 10
    // degrees and three quarters give -10; whole turns end at 0.
    const Callback<float> swing{target, [target, reach = angle](float turns) {
                                    target->SetLocalEulerAngles(
                                        {0, 0, std::sin(2 * std::numbers::pi_v<float> * turns) * reach});
                                }};
    wiggleAnimation = std::make_shared<CustomAnimation>(swing, 0, cycles, duration, Ease::Sine::Out);
    Hold();
    const Callback<> finish{this, [this] { Finish(); }};
    wiggleAnimation->Play(finish, finish);
}

void FloatInterpolateUpdate::OnEnter()
{
    if (storeResult.isEmpty())
        return;
    Variable(storeResult).Set(fromFloat);
    Hold();
}

void FloatInterpolateUpdate::OnUpdate(float deltaTime)
{
    // The clamp stops a long frame from overshooting `toFloat`. A frame of 0.02 with a step of 5
    // gives 0.1, which EaseInOut turns into 0.028.
    const float t = std::clamp(deltaTime * step, 0.0F, 1.0F);
    Variable(storeResult).Set(std::lerp(fromFloat, toFloat, mode == Mode::EaseInOut ? t * t * (3 - 2 * t) : t));
}

} // namespace Quillby::StateMachineExtentions
