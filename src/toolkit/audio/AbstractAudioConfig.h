#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace Quillby {

/// The base of the descriptions of a sound that templates declare. Messages name one by its objectName.
class AbstractAudioConfig : public QObject {
    Q_OBJECT
    QML_ANONYMOUS

protected:
    using QObject::QObject;
};

} // namespace Quillby
