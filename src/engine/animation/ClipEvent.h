#pragma once

// A moment in a clip. It calls the named invokable method of `target`, with `argument` if the method takes a text,
// and emits `reached`.

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace Quillby {

class SceneObject;

class ClipEvent : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /// Seconds from the start of the clip.
    Q_PROPERTY(float time MEMBER time)
    /// Without one, every behaviour on the animator's object that has the method is called.
    Q_PROPERTY(QObject* target MEMBER target)
    Q_PROPERTY(QString method MEMBER method)
    Q_PROPERTY(QString argument MEMBER argument)

public:
    float Moment() const { return time; }
    void Fire(const SceneObject& animatedObject);

Q_SIGNALS:
    void reached();

private:
    bool Call(QObject& receiver) const;

    float time = 0;
    QPointer<QObject> target;
    QString method;
    QString argument;
};

} // namespace Quillby
