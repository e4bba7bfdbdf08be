#pragma once

// A track that keys any property outright. Numbers and colours are blended; other values switch.
//
//     Track { target: lamp; property: "color"; values: ["red", "yellow"] }
//
// The property gets its earlier value back when the clip is left.

#include "engine/animation/KeyedTrack.h"

#include <QQmlProperty>
#include <QVariant>

namespace Quillby {

class Track : public KeyedTrack {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString property MEMBER propertyName)
    Q_PROPERTY(QVariantList values MEMBER values)

public:
    /// Remembers the value to go back to.
    void Begin(QObject& defaultTarget);
    void Apply(qreal phase, bool loops);
    void End();

private:
    QVariant ValueAt(qreal phase, bool loops) const;

    QString propertyName;
    QVariantList values;
    QQmlProperty driven;
    QVariant restValue;
    /// The values again, when the property is a number.
    QList<qreal> numbers;
};

} // namespace Quillby
