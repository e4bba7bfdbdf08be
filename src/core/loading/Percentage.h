#pragma once

#include "engine/base/Format.h"

#include <cmath>

namespace Quillby {

/// A fraction as the bars show it. Halves go to the even neighbour: 0.125 is "12%".
inline QString Percentage(float fraction)
{
    return Format("{0}%", std::lrint(fraction * 100));
}

} // namespace Quillby
