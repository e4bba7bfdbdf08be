#pragma once

// The one view onto the world: centred on its origin, with the window's short side spanning 768 units.

#include "engine/base/Types.h"

#include <QImage>

namespace Quillby::Camera {

inline constexpr float SHORT_SIDE = 768;

/// The visible world, in units.
Vector2 Size();
/// Width over height.
float Aspect();
/// Device pixels for one unit.
qreal PixelsPerUnit();

/// Window points are Qt's: y down from the top left.
Vector2 WindowToWorld(QPointF point);
QPointF WorldToWindow(Vector2 world);
/// (0, 0) at the bottom left of the view, (1, 1) at its top right.
Vector2 WorldToViewport(Vector2 world);

/// What the window shows.
QImage Capture();

} // namespace Quillby::Camera
