/*
 * Carries the values of an animation onto a scene object: position, rotation, scale, opacity,
 * colour or a numbered blend shape. The constructors hand target, duration and easing to the base
 * classes, and SetValue or Refresh writes a value to the target. Which setter is used depends on
 * what the constructor was given or on the type of the target.
 */
#include "toolkit/tween/PropertyAnimations.h"

namespace Quillby {

MoveAnimation::MoveAnimation(SceneObject* target, Vector3 from, Vector3 to, float duration, EasingFunction easing,
                             Space space)
    : AbstractValueAnimation(target, from, to, duration, std::move(easing)), space(space)
{
}

void MoveAnimation::SetValue(Vector3 value)
{
    switch (space) {
    case Space::Local: return TargetObject()->SetLocalPosition(value);
    case Space::World: return TargetObject()->SetPosition(value);
    // An anchored position has two components, so z is dropped.
    case Space::Anchored: return TargetObject()->SetAnchoredPosition(value.toVector2D());
    }
}

// Keeps both ends as angles, so 0 and 720 degrees stay apart, which as quaternions would be the
// same orientation. The stored function captures this, which stays right because an animation
// cannot be copied or moved.
RotateAnimation::RotateAnimation(SceneObject* target, Vector3 fromAngles, Vector3 toAngles, float duration,
                                 EasingFunction easing, bool useLocalRotation)
    : TimedAnimation(target, duration, std::move(easing)),
      anglesAt([=, this](float t) { return Interpolate(fromAngles, toAngles, t); }),
      willUseLocalRotation(useLocalRotation)
{
}

// Interpolates orientations and turns each result into Euler angles, because Refresh sets angles
// in both cases.
RotateAnimation::RotateAnimation(SceneObject* target, QQuaternion from, QQuaternion to, float duration,
                                 EasingFunction easing, bool useLocalRotation)
    : TimedAnimation(target, duration, std::move(easing)),
      anglesAt([=, this](float t) { return Interpolate(from, to, t).toEulerAngles(); }),
      willUseLocalRotation(useLocalRotation)
{
}

void RotateAnimation::Refresh(float progress)
{
    if (willUseLocalRotation)
        TargetObject()->SetLocalEulerAngles(anglesAt(progress));
    else
        TargetObject()->SetEulerAngles(anglesAt(progress));
}

ScaleAnimation::ScaleAnimation(SceneObject* target, Vector3 from, Vector3 to, float duration, EasingFunction easing)
    : AbstractValueAnimation(target, from, to, duration, std::move(easing))
{
}

ScaleAnimation::ScaleAnimation(SceneObject* target, float from, float to, float duration, EasingFunction easing)
    : ScaleAnimation(target, Vector3(from, from, from), Vector3(to, to, to), duration, std::move(easing))
{
}

UIFadeAnimation::UIFadeAnimation(SceneObject* target, float from, float to, float duration, EasingFunction easing)
    : AbstractFloatAnimation(target, from, to, duration, std::move(easing))
{
}

float UIFadeAnimation::AlphaOf(const SceneObject& target)
{
    // Must read the same property that SetValue writes: the alpha of a Graphic, or else the
    // opacity of the object.
    const auto* graphic = qobject_cast<const Graphic*>(&target);
    return graphic ? graphic->Alpha() : static_cast<float>(target.opacity());
}

void UIFadeAnimation::SetValue(float value)
{
    if (auto* graphic = qobject_cast<Graphic*>(TargetObject()))
        graphic->SetAlpha(value);
    else
        TargetObject()->setOpacity(value);
}

UIColorFadeAnimation::UIColorFadeAnimation(Graphic* graphic, const QColor& from, const QColor& to, float duration,
                                           EasingFunction easing)
    : AbstractColorFadeAnimation(graphic, from, to, duration, std::move(easing))
{
}

int ShaderProperty::IdOn(const SceneObject* renderer) const
{
    // The index is looked up on the class of this renderer, so one name can give different ids on
    // different classes, and gives -1 where there is no such property. Without a name or a
    // renderer the stored id is used.
    return renderer && !name.isEmpty() ? renderer->metaObject()->indexOfProperty(name) : id;
}

BlendShapeAnimation::BlendShapeAnimation(SceneObject* shape, int blendShapeIndex, float from, float to, float duration,
                                         EasingFunction easing)
    : FloatShaderPropertyAnimation(shape, Weight(blendShapeIndex), from, to, duration, std::move(easing))
{
}

ShaderProperty BlendShapeAnimation::Weight(int blendShapeIndex)
{
    // Index 3 gives "blendShape3". The temporary array lives just until the ShaderProperty has
    // been built.
    return QByteArray("blendShape" + QByteArray::number(blendShapeIndex)).constData();
}

} // namespace Quillby
