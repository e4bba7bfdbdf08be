#pragma once

// The pictures that particles are made of.

#include "engine/animation/Particles.h"

#include <QImage>

namespace Quillby::ParticleShapes {

/// A square picture, drawn once for each shape and colour.
QImage Picture(Particles::Shape shape, const QColor& color);

} // namespace Quillby::ParticleShapes
