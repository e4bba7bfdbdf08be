#pragma once

// The animations that change one property of a scene object. TweenBuilders.h makes them in fewer words.

#include "engine/ui/Graphic.h"
#include "toolkit/tween/TimedAnimation.h"

namespace Quillby {

enum class Space { Local, World, Anchored };

class MoveAnimation final : public AbstractValueAnimation<Vector3> {
public:
    MoveAnimation(SceneObject* target, Vector3 from, Vector3 to, float duration = 1, EasingFunction easing = {},
                  Space space = Space::Local);

protected:
    void SetValue(Vector3 value) override;

private:
    Space space;
};

class RotateAnimation final : public TimedAnimation {
public:
    /// Angle by angle, so that 0 to -360 is one full turn.
    RotateAnimation(SceneObject* target, Vector3 fromAngles, Vector3 toAngles, float duration = 1,
                    EasingFunction easing = {}, bool useLocalRotation = true);
    /// By the shorter way.
    RotateAnimation(SceneObject* target, QQuaternion from, QQuaternion to, float duration = 1,
                    EasingFunction easing = {}, bool useLocalRotation = true);

protected:
    void Refresh(float progress) override;

private:
    std::function<Vector3(float)> anglesAt;
    bool willUseLocalRotation;
};

class ScaleAnimation final : public AbstractValueAnimation<Vector3> {
public:
    ScaleAnimation(SceneObject* target, Vector3 from, Vector3 to, float duration = 1, EasingFunction easing = {});
    ScaleAnimation(SceneObject* target, float from, float to, float duration = 1, EasingFunction easing = {});

protected:
    void SetValue(Vector3 value) override { TargetObject()->SetLocalScale(value); }
};

/// Fades a graphic's own colour; any other object, a canvas group for instance, fades with all that is under it.
class UIFadeAnimation final : public AbstractFloatAnimation {
public:
    UIFadeAnimation(SceneObject* target, float from, float to, float duration = 1, EasingFunction easing = {});

    static float AlphaOf(const SceneObject& target);

protected:
    void SetValue(float value) override;
};

class UIColorFadeAnimation final : public AbstractColorFadeAnimation {
public:
    UIColorFadeAnimation(Graphic* graphic, const QColor& from, const QColor& to, float duration = 1,
                         EasingFunction easing = {});

protected:
    void SetValue(QColor value) override { static_cast<Graphic*>(TargetObject())->SetColor(value); }
};

// Whatever is drawn is a Graphic here, and the properties of its template stand for a material's.
using RendererFadeAnimation = UIFadeAnimation;
using SpriteRendererFadeAnimation = UIFadeAnimation;
using RendererColorFadeAnimation = UIColorFadeAnimation;

/// A property of a renderer by name or by index. "_Color" is its `color`.
class ShaderProperty {
public:
    ShaderProperty(const char* name) : name(qstrcmp(name, "_Color") == 0 ? "color" : name) {}
    explicit ShaderProperty(int id) : id(id) {}

    /// Negative when the renderer has no such property.
    int IdOn(const SceneObject* renderer) const;

private:
    QByteArray name;
    int id = -1;
};

template <class Value>
class ShaderPropertyAnimation : public AbstractValueAnimation<Value> {
public:
    ShaderPropertyAnimation(SceneObject* renderer, const ShaderProperty& property, Value from, Value to,
                            float duration = 1, EasingFunction easing = {})
        : AbstractValueAnimation<Value>(renderer, from, to, duration, std::move(easing)),
          shaderPropertyID(property.IdOn(renderer))
    {
    }

    bool IsValid() const override { return TimedAnimation::IsValid() && shaderPropertyID >= 0; }

protected:
    void SetValue(Value value) override
    {
        this->TargetObject()->metaObject()->property(shaderPropertyID).write(this->TargetObject(), value);
    }

private:
    int shaderPropertyID;
};

using ColorShaderPropertyAnimation = ShaderPropertyAnimation<QColor>;
using FloatShaderPropertyAnimation = ShaderPropertyAnimation<float>;

/// A shape's weights are its template's properties `blendShape0`, `blendShape1` and so on.
class BlendShapeAnimation final : public FloatShaderPropertyAnimation {
public:
    BlendShapeAnimation(SceneObject* shape, int blendShapeIndex, float from = 0, float to = 100, float duration = 1,
                        EasingFunction easing = {});

    static ShaderProperty Weight(int blendShapeIndex);
};

} // namespace Quillby
