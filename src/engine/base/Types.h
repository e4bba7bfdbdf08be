#pragma once

// The small value types that every layer passes around.

#include <QUrl>
#include <QVector2D>
#include <QVector3D>

#include <functional>

namespace Quillby {

using Vector2 = QVector2D;
using Vector3 = QVector3D;
/// The address of a raster or vector picture; empty for none.
using Sprite = QUrl;
using Action = std::function<void()>;

} // namespace Quillby
