#pragma once

// Placed in a clip. When the clip is left, it sends an event to each running machine of a name, on the animator's
// object and on its ancestors.

#include "engine/animation/ClipBehaviour.h"

namespace Quillby {

class SendFsmEventOnExit : public ClipBehaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString fsmTarget MEMBER fsmTarget)
    Q_PROPERTY(QString eventString MEMBER eventString)

public:
    void OnStateExit(Animator& animator, const Clip& clip) override;

private:
    QString fsmTarget;
    QString eventString;
};

} // namespace Quillby
