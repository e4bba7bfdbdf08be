#pragma once

// Placed in a clip, to be told when the animator enters and leaves it.

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace Quillby {

class Animator;
class Clip;

class ClipBehaviour : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Use one of its kinds.")

public:
    virtual void OnStateEnter(Animator& /*animator*/, const Clip& /*clip*/) {}
    virtual void OnStateExit(Animator& /*animator*/, const Clip& /*clip*/) {}
};

} // namespace Quillby
