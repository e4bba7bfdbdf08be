#pragma once

// A child of a skeleton that rides on one of its bones: its centre stays on the bone's pivot and it turns with the
// bone. It is a point, unless the drawing gives the bone a size.

#include "engine/scene/SceneObject.h"

namespace Quillby {

class Attachment : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString bone MEMBER bone)

public:
    explicit Attachment(QQuickItem* parent = nullptr);

private:
    void Follow();

    QString bone;
    QMetaObject::Connection following;
};

} // namespace Quillby
