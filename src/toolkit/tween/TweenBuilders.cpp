/*
 * Builds animations in two ways. Where both ends are given, the animation object is made at once.
 * Where the start depends on the object's state, Later wraps a function that reads that state and
 * calls one of the direct builders or constructors, so the reading happens at play time. Deferred
 * functions work on the object that Later passes them and keep no raw pointer to the target. The
 * single-axis scale builders are the exception: they read the object during the call itself.
 */
#include "toolkit/tween/TweenBuilders.h"

#include "toolkit/tween/DelegateAnimation.h"
#include "toolkit/utils/MathUtils.h"

namespace Quillby::Tween {
namespace {

// Turns a weak pointer into a reference, or throws when the object is null or already destroyed,
// so that the code after it needs no null checks.
SceneObject& Live(const QPointer<SceneObject>& object)
{
    if (!object)
        throw MissingObjectException();
    return *object;
}

// Holds the target weakly, since any amount of time may pass between building and playing. If the
// target is gone by then, Live throws before `make` runs, so `make` can count on a live object.
AnimationPtr Later(SceneObject* target, std::function<AnimationPtr(SceneObject&)> make)
{
    return std::make_shared<DelegateAnimation>(
        [target = QPointer(target), make = std::move(make)] { return make(Live(target)); });
}

// Shared by the rotations that start from the current angles, so that they all begin from the same
// normalized form, in local or world space as asked.
Vector3 Angles(const SceneObject& object, bool local)
{
    return MathUtils::NormalizeAngle360(local ? object.LocalEulerAngles() : object.EulerAngles());
}

// Replaces one component and keeps the others: a scale of (2, 3, 4) with axis 1 and value 5 gives
// (2, 5, 4). Axes count from 0 for x to 2 for z.
Vector3 ScaleWith(SceneObject* object, int axis, float value)
{
    Vector3 scale = Live(object).LocalScale();
    scale[axis] = value;
    return scale;
}

QVariant Read(const SceneObject& renderer, const ShaderProperty& property)
{
    return renderer.metaObject()->property(property.IdOn(&renderer)).read(&renderer);
}

} // namespace

AnimationPtr Move(SceneObject* target, Vector3 from, Vector3 to, float duration, const EasingFunction& easing)
{
    return std::make_shared<MoveAnimation>(target, from, to, duration, easing, Space::World);
}

AnimationPtr MoveLocal(SceneObject* target, Vector3 from, Vector3 to, float duration, const EasingFunction& easing)
{
    return std::make_shared<MoveAnimation>(target, from, to, duration, easing, Space::Local);
}

AnimationPtr MoveTo(SceneObject* target, Vector3 to, float duration, const EasingFunction& easing,
                    bool useLocalPosition)
{
    // Captures by copy, which matters for `easing`: it is a reference, often to a default argument
    // that is destroyed as soon as the builder returns. The other deferred builders rely on the
    // same copying.
    return Later(target, [=](SceneObject& now) {
        return useLocalPosition ? MoveLocal(&now, now.LocalPosition(), to, duration, easing)
                                : Move(&now, now.Position(), to, duration, easing);
    });
}

// Both ends come from the position at play time, so repeated plays add up: with an offset of 2, an
// object at 3 goes to 5 and, played again, to 7.
AnimationPtr MoveRelative(SceneObject* target, Vector3 offset, float duration, const EasingFunction& easing)
{
    return Later(target, [=](SceneObject& now) {
        return MoveLocal(&now, now.LocalPosition(), now.LocalPosition() + offset, duration, easing);
    });
}

AnimationPtr MoveBetween(SceneObject* target, SceneObject* from, SceneObject* to, float duration,
                         const EasingFunction& easing)
{
    // The two end objects are captured as weak pointers in place of the raw parameters, because
    // either may be destroyed before the animation is played. Their positions are read once per
    // play; if they move during the run, the target does not follow them.
    return Later(target, [=, from = QPointer(from), to = QPointer(to)](SceneObject& now) {
        return Move(&now, Live(from).Position(), Live(to).Position(), duration, easing);
    });
}

AnimationPtr MoveAnchor(SceneObject* target, Vector2 from, Vector2 to, float duration, const EasingFunction& easing)
{
    // MoveAnimation works on three components, so the anchors are widened with a z of 0.
    return std::make_shared<MoveAnimation>(target, from.toVector3D(), to.toVector3D(), duration, easing,
                                           Space::Anchored);
}

AnimationPtr MoveAnchorTo(SceneObject* target, Vector2 to, float duration, const EasingFunction& easing)
{
    return Later(target,
                 [=](SceneObject& now) { return MoveAnchor(&now, now.AnchoredPosition(), to, duration, easing); });
}

AnimationPtr MoveAnchorRelative(SceneObject* target, Vector2 offset, float duration, const EasingFunction& easing)
{
    // The goal is measured from the anchor found at play time, not from the one at the time of
    // building.
    return Later(target, [=](SceneObject& now) {
        return MoveAnchor(&now, now.AnchoredPosition(), now.AnchoredPosition() + offset, duration, easing);
    });
}

AnimationPtr Rotate(SceneObject* target, Vector3 from, Vector3 to, float duration, const EasingFunction& easing)
{
    // The last argument chooses the space: false turns the object in the world, true relative to
    // its parent. The type of the ends chooses between running angle by angle and taking the
    // shorter way.
    return std::make_shared<RotateAnimation>(target, from, to, duration, easing, false);
}

AnimationPtr RotateLocal(SceneObject* target, Vector3 from, Vector3 to, float duration, const EasingFunction& easing)
{
    return std::make_shared<RotateAnimation>(target, from, to, duration, easing, true);
}

AnimationPtr Rotate(SceneObject* target, QQuaternion from, QQuaternion to, float duration, const EasingFunction& easing)
{
    return std::make_shared<RotateAnimation>(target, from, to, duration, easing, false);
}

AnimationPtr RotateLocal(SceneObject* target, QQuaternion from, QQuaternion to, float duration,
                         const EasingFunction& easing)
{
    return std::make_shared<RotateAnimation>(target, from, to, duration, easing, true);
}

AnimationPtr RotateTo(SceneObject* target, Vector3 to, float duration, const EasingFunction& easing,
                      bool useLocalRotation)
{
    // Each angle runs straight from its current number to the given one, so the numbers decide the
    // direction: from 350 to 10 it turns back through 340 degrees, not on through 20.
    return Later(target, [=](SceneObject& now) {
        return std::make_shared<RotateAnimation>(&now, Angles(now, useLocalRotation), to, duration, easing,
                                                 useLocalRotation);
    });
}

AnimationPtr RotateTo(SceneObject* target, QQuaternion to, float duration, const EasingFunction& easing,
                      bool useLocalRotation)
{
    // The start is rebuilt as a quaternion from the current angles, so the turn takes the shorter
    // way: from 350 to 10 degrees about one axis it covers 20.
    return Later(target, [=](SceneObject& now) {
        return std::make_shared<RotateAnimation>(&now, QQuaternion::fromEulerAngles(Angles(now, useLocalRotation)), to,
                                                 duration, easing, useLocalRotation);
    });
}

AnimationPtr RotateRelative(SceneObject* target, Vector3 offset, float duration, const EasingFunction& easing)
{
    // The sum is not normalized again, which keeps the direction and size of the offset: 300 plus
    // 90 runs up to 390 and does not fall back to 30.
    return Later(target, [=](SceneObject& now) {
        return RotateLocal(&now, Angles(now, true), Angles(now, true) + offset, duration, easing);
    });
}

AnimationPtr Scale(SceneObject* target, Vector3 from, Vector3 to, float duration, const EasingFunction& easing)
{
    return std::make_shared<ScaleAnimation>(target, from, to, duration, easing);
}

AnimationPtr Scale(SceneObject* target, float from, float to, float duration, const EasingFunction& easing)
{
    return std::make_shared<ScaleAnimation>(target, from, to, duration, easing);
}

AnimationPtr ScaleTo(SceneObject* target, Vector3 to, float duration, const EasingFunction& easing)
{
    return Later(target, [=](SceneObject& now) { return Scale(&now, now.LocalScale(), to, duration, easing); });
}

AnimationPtr ScaleTo(SceneObject* target, float to, float duration, const EasingFunction& easing)
{
    // One number sets all three axes, so an object with uneven proportions ends up even.
    return ScaleTo(target, Vector3(to, to, to), duration, easing);
}

AnimationPtr ScaleX(SceneObject* target, float from, float to, float duration, const EasingFunction& easing)
{
    // The other two axes are fixed here, at building time, and written at every refresh. A change
    // made to them before or during the run is therefore overwritten. A missing target throws at
    // this point, not when played.
    return Scale(target, ScaleWith(target, 0, from), ScaleWith(target, 0, to), duration, easing);
}

AnimationPtr ScaleY(SceneObject* target, float from, float to, float duration, const EasingFunction& easing)
{
    return Scale(target, ScaleWith(target, 1, from), ScaleWith(target, 1, to), duration, easing);
}

AnimationPtr ScaleZ(SceneObject* target, float from, float to, float duration, const EasingFunction& easing)
{
    return Scale(target, ScaleWith(target, 2, from), ScaleWith(target, 2, to), duration, easing);
}

AnimationPtr Fade(SceneObject* target, float from, float to, float duration, const EasingFunction& easing)
{
    return std::make_shared<UIFadeAnimation>(target, from, to, duration, easing);
}

AnimationPtr FadeTo(SceneObject* target, float to, float duration, const EasingFunction& easing)
{
    // The start is the alpha found at play time, so a fade that takes over from an interrupted one
    // continues without a jump.
    return Later(target,
                 [=](SceneObject& now) { return Fade(&now, UIFadeAnimation::AlphaOf(now), to, duration, easing); });
}

AnimationPtr ColorFade(Graphic* target, const QColor& from, const QColor& to, float duration,
                       const EasingFunction& easing)
{
    return std::make_shared<UIColorFadeAnimation>(target, from, to, duration, easing);
}

AnimationPtr ColorFadeTo(Graphic* target, const QColor& to, float duration, const EasingFunction& easing)
{
    // The extra argument selects the property overload below, which defers the reading.
    // ShaderProperty turns this name into `color`, so the colour is read and written as a
    // property, whereas ColorFade calls the graphic's SetColor.
    return ColorFadeTo(target, ShaderProperty("_Color"), to, duration, easing);
}

AnimationPtr Fade(SceneObject* target, const ShaderProperty& property, float from, float to, float duration,
                  const EasingFunction& easing)
{
    // The property is looked up on the renderer while the animation is constructed. If it is not
    // found, the animation is built all the same but is not valid and will not begin.
    return std::make_shared<FloatShaderPropertyAnimation>(target, property, from, to, duration, easing);
}

AnimationPtr FadeTo(SceneObject* target, const ShaderProperty& property, float to, float duration,
                    const EasingFunction& easing)
{
    // The copy of `property` carries its name or index along, so callers may pass a temporary. A
    // name is looked up again at each play.
    return Later(target, [=](SceneObject& now) {
        return Fade(&now, property, Read(now, property).toFloat(), to, duration, easing);
    });
}

AnimationPtr ColorFade(SceneObject* target, const ShaderProperty& property, const QColor& from, const QColor& to,
                       float duration, const EasingFunction& easing)
{
    return std::make_shared<ColorShaderPropertyAnimation>(target, property, from, to, duration, easing);
}

AnimationPtr ColorFadeTo(SceneObject* target, const ShaderProperty& property, const QColor& to, float duration,
                         const EasingFunction& easing)
{
    // As with the float version, the property is copied and its present value becomes the start.
    return Later(target, [=](SceneObject& now) {
        return ColorFade(&now, property, Read(now, property).value<QColor>(), to, duration, easing);
    });
}

AnimationPtr Blend(SceneObject* target, int blendShapeIndex, float from, float to, float duration,
                   const EasingFunction& easing)
{
    return std::make_shared<BlendShapeAnimation>(target, blendShapeIndex, from, to, duration, easing);
}

AnimationPtr BlendTo(SceneObject* target, int blendShapeIndex, float to, float duration, const EasingFunction& easing)
{
    // A weight is an ordinary float property, so the deferred fade does the work, including
    // reading the present weight as the start.
    return FadeTo(target, BlendShapeAnimation::Weight(blendShapeIndex), to, duration, easing);
}

} // namespace Quillby::Tween
