/*
 * Holds the resource path of the free play view and the colours of its tabs and shelves, as inline
 * constants that all including sources share.
 */
#pragma once

#include <QColor>
#include <QString>

#include <array>

namespace Quillby::FreePlayDefines {

namespace Resources {
inline const QString BASE = "FreePlay/";
// Needs BASE to stay above it: these are initialised in the order of their definitions, and this
// one reads the other.
inline const QString FREE_PLAY_VIEW = BASE + "FreePlayView";
} // namespace Resources

namespace Colors {
inline const QColor BACKGROUND_ACTIVE_COLOR = Qt::white;
inline const QColor TEXT_ACTIVE_COLOR = QColor::fromRgbF(0.345F, 0.329F, 0.373F);
/// A course's shelves take these in turn.
inline const std::array VIDEO_COVER_COLORS{QColor::fromRgbF(0.53F, 0.45F, 0.67F), QColor::fromRgbF(0.91F, 0.46F, 0.69F),
                                           QColor::fromRgbF(0.26F, 0.6F, 0.81F),  QColor::fromRgbF(0.96F, 0.49F, 0.27F),
                                           QColor::fromRgbF(0.22F, 0.62F, 0.65F), QColor::fromRgbF(0.44F, 0.69F, 0.24F),
                                           QColor::fromRgbF(1.0F, 0.36F, 0.22F)};
} // namespace Colors

} // namespace Quillby::FreePlayDefines
