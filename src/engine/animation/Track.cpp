/*
 * Drives one property of an object from a list of keyed values. Begin binds the property and saves
 * its value, Apply writes the value that belongs to a phase, and End writes the saved value back,
 * so Begin has to come first.
 */
#include "engine/animation/Track.h"

#include "engine/base/Log.h"

#include <QColor>

#include <cmath>

namespace Quillby {

namespace {

QColor Blend(const QColor& from, const QColor& to, float amount)
{
    return QColor::fromRgbF(std::lerp(from.redF(), to.redF(), amount), std::lerp(from.greenF(), to.greenF(), amount),
                            std::lerp(from.blueF(), to.blueF(), amount), std::lerp(from.alphaF(), to.alphaF(), amount));
}

} // namespace

void Track::Begin(QObject& defaultTarget)
{
    driven = QQmlProperty{Target() ? Target() : &defaultTarget, propertyName};
    if (!driven.isWritable()) {
        Log::Error("A clip keys the property \"{}\", which its target does not have.", propertyName);
        return;
    }
    restValue = driven.read();
    // Stays empty unless the property is a double or float, and that emptiness is what sends
    // ValueAt to its other branches, so values from an earlier Begin must go.
    numbers.clear();
    if (driven.propertyType() == QMetaType::Double || driven.propertyType() == QMetaType::Float) {
        for (const QVariant& value : std::as_const(values))
            numbers.append(value.toDouble());
    }
}

void Track::Apply(qreal phase, bool loops)
{
    if (!values.isEmpty())
        driven.write(ValueAt(phase, loops));
}

void Track::End()
{
    driven.write(restValue);
}

QVariant Track::ValueAt(qreal phase, bool loops) const
{
    if (!numbers.isEmpty())
        return Sample(numbers, phase, loops);
    if (driven.propertyType() != QMetaType::QColor || curve == Step)
        return values[StepIndex(values.size(), phase)];
    const auto [index, amount] = Locate(values.size(), phase);
    // The last key has no successor, so the default repeats it: with two colours and index 1,
    // values[1] is blended with itself.
    return Blend(values[index].value<QColor>(), values.value(index + 1, values[index]).value<QColor>(),
                 static_cast<float>(amount));
}

} // namespace Quillby
