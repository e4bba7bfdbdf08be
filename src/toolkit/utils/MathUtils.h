/*
 * Offers stateless helpers for parity, ranges, angle wrapping and right-angled triangles. The
 * angle functions build on NormalizeAngle360, which wraps first; the signed form then shifts the
 * upper half down. The triangle functions take degrees and convert through Radians.
 */
#pragma once

// Small functions of numbers and of angles, which are in degrees.

#include "engine/base/Types.h"

#include <QQuaternion>

#include <algorithm>
#include <cmath>

namespace Quillby::MathUtils {

constexpr bool IsOdd(int value)
{
    // The lowest bit is also right for negative numbers: -3 & 1 is 1, whereas -3 % 2 is -1.
    return (value & 1) != 0;
}
constexpr bool IsEven(int value)
{
    return !IsOdd(value);
}

/// The bounds may come in either order.
template <class Number>
constexpr bool IsBetween(Number value, Number a, Number b, bool inclusive = false)
{
    // minmax returns references, here to the parameters, which live as long as they are needed.
    // With bounds 10 and 5, low is 5, and a value of 5 counts only when `inclusive`.
    const auto [low, high] = std::minmax(a, b);
    return inclusive ? low <= value && value <= high : low < value && value < high;
}

constexpr float InverseLerpUnclamped(float a, float b, float value)
{
    // An empty range gives 0 instead of a division by zero. Values outside the range go past 0 and
    // 1: from 10 to 20, 25 gives 1.5.
    return a == b ? 0 : (value - a) / (b - a);
}

/// Into [0, 360).
inline float NormalizeAngle360(float angleInDegrees)
{
    // Floor rounds down, so negative angles wrap upwards: -90 / 360 floors to -1, which gives 270.
    const float angle = angleInDegrees - std::floor(angleInDegrees / 360) * 360;
    // A tiny negative angle can round to exactly 360 in the line above, which would fall outside
    // the range.
    return angle < 360 ? angle : 0;
}

inline Vector3 NormalizeAngle360(Vector3 angles)
{
    return {NormalizeAngle360(angles.x()), NormalizeAngle360(angles.y()), NormalizeAngle360(angles.z())};
}

/// Into (-180, 180].
inline float NormalizeAngle180(float angleInDegrees)
{
    const float angle = NormalizeAngle360(angleInDegrees);
    // 270 becomes -90, while 180 stays as it is.
    return angle > 180 ? angle - 360 : angle;
}

inline Vector3 NormalizeAngle180(Vector3 angles)
{
    return {NormalizeAngle180(angles.x()), NormalizeAngle180(angles.y()), NormalizeAngle180(angles.z())};
}

inline QQuaternion GyroToEngineRotation(QQuaternion attitude)
{
    // A quaternion and its negative are the same rotation, so this equals (w, -x, -y, z): the
    // rotation with the z axis mirrored, as a change of handedness needs.
    return {-attitude.scalar(), attitude.x(), attitude.y(), -attitude.z()};
}

} // namespace Quillby::MathUtils

/// The sides of a right-angled triangle.
namespace Quillby::Trigonometry {

constexpr float Radians(float degrees)
{
    return degrees * 0.017453292F;
}

inline float OppositeFromAngleAndAdjacent(float angleInDegrees, float adjacent)
{
    return std::tan(Radians(angleInDegrees)) * adjacent;
}
inline float OppositeFromAngleAndHypotenuse(float angleInDegrees, float hypotenuse)
{
    return std::sin(Radians(angleInDegrees)) * hypotenuse;
}
inline float AdjacentFromAngleAndHypotenuse(float angleInDegrees, float hypotenuse)
{
    return std::cos(Radians(angleInDegrees)) * hypotenuse;
}
inline float AdjacentFromAngleAndOpposite(float angleInDegrees, float opposite)
{
    return opposite / std::tan(Radians(angleInDegrees));
}
inline float HypotenuseFromAngleAndOpposite(float angleInDegrees, float opposite)
{
    // At 30 degrees an opposite side of 1 gives 2. The sine of 0 is 0, so an angle of 0 gives no
    // finite length.
    return opposite / std::sin(Radians(angleInDegrees));
}
inline float HypotenuseFromAngleAndAdjacent(float angleInDegrees, float adjacent)
{
    return adjacent / std::cos(Radians(angleInDegrees));
}

} // namespace Quillby::Trigonometry
