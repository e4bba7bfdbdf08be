#pragma once

#include <QColor>
#include <QString>

/// The templates, animation parameters and colours of the course map.
namespace Quillby::WorldDefines {

namespace Resources {
inline const QString MBM_WORLD_PAGE_VIEW = "World/MBMWorldPageView";
inline const QString MBM_WORLD_STATE_VIEW = "World/MBMWorldView";
inline const QString ABC_WORLD_PAGE_VIEW = "World/ABCWorldPageView";
inline const QString ABC_WORLD_STATE_VIEW = "World/ABCWorldView";
inline const QString ZEL_WORLD_PAGE_VIEW = "World/ZELWorldPageView";
inline const QString ZEL_WORLD_STATE_VIEW = "World/ZELWorldView";
/// A folder, with one picture a colour.
inline const QString WORLD_CAR_COLOURS = "World/world_car_spritesheet";
inline const QString WORLD_STARS = "World/Stars";
inline const QString WORLD_VIDEO_ICON = "World/icon_video";
inline const QString WORLD_BOOK_ICON = "World/icon_book";
inline const QString WORLD_REVIEW_ICON = "World/icon_review";

inline const QString WORLD_ANIM_LESSON_INTERACTIVE = "lessonActive";
inline const QString WORLD_ANIM_CONTENT_CHANGE = "contentChange";
inline const QString WORLD_ANIM_CONTENT_UNLOCKED = "contentUnlocked";
inline const QString WORLD_ANIM_LESSON_UNLOCKED = "lessonUnlocked";
} // namespace Resources

namespace Colors {
// The palette's pink and purple, deep enough that their numbers read 4.5:1.
inline const QColor WORLD_CIRCLE_ACTIVE = QColor::fromRgbF(0.69F, 0.35F, 0.52F);
inline const QColor WORLD_CIRCLE_COMPLETE = QColor::fromRgbF(0.38F, 0.33F, 0.49F);
inline const QColor WORLD_CIRCLE_INCOMPLETE = QColor::fromRgbF(0.827F, 0.831F, 0.843F);
inline const QColor WORLD_TEXT_ACTIVE = Qt::white;
inline const QColor WORLD_TEXT_COMPLETE = QColor::fromRgbF(0.957F, 0.82F, 0.275F);
inline const QColor WORLD_TEXT_INCOMPLETE = QColor::fromRgbF(0.345F, 0.329F, 0.373F);
} // namespace Colors

} // namespace Quillby::WorldDefines
