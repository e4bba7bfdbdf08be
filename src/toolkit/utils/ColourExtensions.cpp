#include "toolkit/utils/ColourExtensions.h"

#include <algorithm>
#include <cmath>

namespace Quillby::ColourExtensions {
namespace {

double Luminance(const QColor& colour)
{
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

} // namespace

double Contrast(const QColor& one, const QColor& other)
{
    // std::minmax of two temporaries would hand back references to them, so compare named values.
    const double first = Luminance(one);
    const double second = Luminance(other);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

QColor Readable(const QColor& colour, const QColor& background)
{
    QColor readable = colour.toHsv();
    // Black is readable on any light background, so this ends readable.
    while (Contrast(readable, background) < READABLE && readable.value() > 0)
        readable = readable.darker(105);
    return readable.toRgb();
}

} // namespace Quillby::ColourExtensions
