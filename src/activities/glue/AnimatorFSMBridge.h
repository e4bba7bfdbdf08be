#pragma once

// Lets a state machine set one trigger on several animators.

#include "engine/animation/Animator.h"

namespace Quillby {

class AnimatorFSMBridge : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<Quillby::Animator> animators READ AnimatorList)

public:
    Q_INVOKABLE void TriggerAnimations(const QString& trigger)
    {
        for (Animator* animator : std::as_const(animators))
            animator->SetTrigger(trigger);
    }

private:
    QQmlListProperty<Animator> AnimatorList() { return {this, &animators}; }

    QList<Animator*> animators;
};

} // namespace Quillby
