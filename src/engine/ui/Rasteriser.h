#pragma once

// Turns picture files into pixels, and shares the results.

#include "engine/base/Types.h"
#include "engine/ui/SparseImage.h"

#include <QColor>
#include <QImage>

namespace Quillby::Rasteriser {

/// Empty for no sprite, and for one that cannot be read, which is logged.
QSizeF NaturalSize(const Sprite& sprite);

/// The picture at that size, multiplied by `tint`. Equal requests share one image for as long as any holder keeps it.
QImage Draw(const Sprite& sprite, QSize pixels, const QColor& tint = Qt::white);
/// The same, kept without its empty parts, for drawing with the software renderer.
SparseImage DrawSparse(const Sprite& sprite, QSize pixels, const QColor& tint = Qt::white);

} // namespace Quillby::Rasteriser
