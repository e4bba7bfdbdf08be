#pragma once

// Lets a child take hold of part of a toy. It reports how far the part has been pulled, and the template shows that
// however it likes. Let go, the part springs home; or, if it has a `target` and was tapped or brought near, it flies
// there, is `delivered`, and is home again at once.

#include "engine/scene/SceneObject.h"

namespace Quillby {

class ToyHandle : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    /// From home, y down.
    Q_PROPERTY(QPointF pull READ Pull NOTIFY pullChanged)
    Q_PROPERTY(bool held READ IsHeld NOTIFY stateChanged)
    /// Held or in flight.
    Q_PROPERTY(bool away READ IsAway NOTIFY stateChanged)
    /// The pulls that a finger can reach; empty for any.
    Q_PROPERTY(QRectF limits MEMBER limits)
    Q_PROPERTY(Quillby::SceneObject* target MEMBER target)
    Q_PROPERTY(float reach MEMBER reach)
    /// From 0, which swings for ever, to 1, which does not overshoot.
    Q_PROPERTY(float damping MEMBER damping)
    /// The velocity that a tap gives a part without a target.
    Q_PROPERTY(QPointF twang MEMBER twang)

public:
    QPointF Pull() const { return pull; }
    bool IsHeld() const { return state == State::Held; }
    bool IsAway() const { return state == State::Held || state == State::Flying; }

Q_SIGNALS:
    void pullChanged();
    void stateChanged();
    void grabbed();
    /// Let go, and on its way home.
    void released();
    void delivered();

protected:
    void Awake() override;
    void Update() override;

private:
    enum class State { Home, Held, Springing, Flying };

    void Grab(const PointerEvent& event);
    void LetGo(const PointerEvent& event);
    void Spring();
    void Fly();
    QPointF WayToTarget() const;
    void SetPull(QPointF value);
    void SetState(State value);

    QRectF limits;
    QPointer<SceneObject> target;
    float reach = 200;
    float damping = 0.6F;
    QPointF twang;

    State state = State::Home;
    QPointF pull;
    QPointF velocity;
    /// Where the finger would be, were the part at home.
    QPointF grip;
    float flightLeft = 0;
};

} // namespace Quillby
