#pragma once

namespace Quillby::FloatExtensions {

/// Carries `value` from the first range to the second, without clamping. The first range must not be empty.
constexpr float Remap(float value, float from1, float to1, float from2, float to2)
{
    return (value - from1) / (to1 - from1) * (to2 - from2) + from2;
}

} // namespace Quillby::FloatExtensions
