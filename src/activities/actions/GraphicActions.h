#pragma once

// The games' actions that swap pictures, tint and wiggle, and ease a number along.

#include "activities/actions/RestoringAction.h"
#include "engine/ui/Picture.h"
#include "toolkit/tween/AbstractAnimation.h"

namespace Quillby::StateMachineExtentions {

/// Anything but a sprite clears the picture.
class SVGSetSprite : public RestoringAction {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant sprite MEMBER sprite)

    QObject* Widget() const override { return TargetComponent<Picture>(); }
    const char* PropertyName() const override { return "source"; }
    QVariant Value() const override { return sprite.toUrl(); }

    QVariant sprite;
};

class SpriteRendererSetSprite : public SVGSetSprite {
    Q_OBJECT
    QML_ELEMENT
};

/// Fades a graphic to `color`, and with `reset` back again, `repeat` + 1 times. The fade goes on when the state is
/// left.
class TransitionGraphicColor : public SceneAction {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color MEMBER color)
    Q_PROPERTY(float duration MEMBER duration)
    Q_PROPERTY(int repeat MEMBER repeat)
    Q_PROPERTY(bool reset MEMBER reset)
    Q_PROPERTY(bool waitToFinish MEMBER waitToFinish)

    void OnEnter() override;

    QColor color;
    float duration = 0;
    int repeat = 0;
    bool reset = false;
    bool waitToFinish = false;
    ScopedAnimation animation;
};

/// Swings the target `cycles` times by `angle` degrees, slowing down, and leaves it upright.
class Wiggle : public SceneAction {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float duration MEMBER duration)
    Q_PROPERTY(float angle MEMBER angle)
    Q_PROPERTY(int cycles MEMBER cycles)

    void OnEnter() override;

    float duration = 0;
    float angle = 0;
    int cycles = 0;
    ScopedAnimation wiggleAnimation;
};

/// Every frame, stores the point `step` times the frame's length of the way from `fromFloat` to `toFloat`. With
/// `fromFloat` bound to the result, that closes in on `toFloat`. It never finishes.
class FloatInterpolateUpdate : public MachineAction {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float fromFloat MEMBER fromFloat)
    Q_PROPERTY(float toFloat MEMBER toFloat)
    Q_PROPERTY(float step MEMBER step)
    Q_PROPERTY(QString storeResult MEMBER storeResult)
    Q_PROPERTY(Mode mode MEMBER mode)

public:
    enum class Mode { Linear, EaseInOut };
    Q_ENUM(Mode)

private:
    void OnEnter() override;
    void OnUpdate(float deltaTime) override;

    float fromFloat = 0;
    float toFloat = 0;
    float step = 0;
    QString storeResult;
    Mode mode = Mode::Linear;
};

} // namespace Quillby::StateMachineExtentions
