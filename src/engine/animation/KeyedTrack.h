#pragma once

// The timing that every track of a clip shares. Keys are spread evenly over the clip unless `times` places them.

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace Quillby {

class KeyedTrack : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Use Motion or Track.")
    Q_PROPERTY(QObject* target MEMBER target)
    /// Where each key falls, from 0 to 1. It holds for the lists that have as many keys.
    Q_PROPERTY(QList<qreal> times MEMBER times)
    /// How often the keys play in one pass of the clip.
    Q_PROPERTY(int cycles MEMBER cycles)
    Q_PROPERTY(Quillby::KeyedTrack::Curve curve MEMBER curve)

public:
    enum Curve { Smooth, Linear, Step };
    Q_ENUM(Curve)

    QObject* Target() const { return target; }

protected:
    /// A place between the key `index` and the next.
    struct Place {
        qsizetype index = 0;
        qreal amount = 0;
    };

    Place Locate(qsizetype keyCount, qreal phase) const;
    /// The smooth curve never overshoots a key. In a loop it runs through the seam when the two end keys agree.
    float Sample(const QList<qreal>& keys, qreal phase, bool loops) const;
    /// For keys that cannot be blended: evenly spread, each lasts an equal share of the clip.
    qsizetype StepIndex(qsizetype keyCount, qreal phase) const;

    Curve curve = Smooth;

private:
    qreal Cycle(qreal phase) const;
    qreal TimeOf(qsizetype index, qsizetype keyCount) const;

    QPointer<QObject> target;
    QList<qreal> times;
    int cycles = 1;
};

} // namespace Quillby
