#pragma once

// Placed in a clip, these end the wait on a trigger of the SkeletonTriggerAnimator as the clip is entered or left.

#include "engine/animation/ClipBehaviour.h"

namespace Quillby {

class SendTrigger : public ClipBehaviour {
    Q_OBJECT
    QML_ANONYMOUS
    /// The clip's own name unless given.
    Q_PROPERTY(QString trigger MEMBER trigger)

public:
    QString TriggerIn(const Clip& clip) const;

protected:
    void Send(const Animator& animator, const Clip& clip) const;

private:
    QString trigger;
};

class SendTriggerEnter : public SendTrigger {
    Q_OBJECT
    QML_ELEMENT

public:
    void OnStateEnter(Animator& animator, const Clip& clip) override { Send(animator, clip); }
};

class SendTriggerExit : public SendTrigger {
    Q_OBJECT
    QML_ELEMENT

public:
    void OnStateExit(Animator& animator, const Clip& clip) override { Send(animator, clip); }
};

} // namespace Quillby
