#pragma once

#include "core/localisation/Keys.h"

#include <QString>

namespace Quillby::ContentDefines {

namespace Resources {
inline constexpr QLatin1String CONTENT_DATABASE("Content/ContentDatabase");
inline constexpr QLatin1String ACTIVITY_LIST("Content/ActivityList");
inline constexpr QLatin1String VIDEO_LIST("Content/VideoList");
inline constexpr QLatin1String BOOK_LIST("Content/BookList");
inline constexpr QLatin1String REWARD_LIST("Content/RewardsList");
inline constexpr QLatin1String CONTENT_MANAGEMENT_VIEW("Content/ContentManagementView");
} // namespace Resources

/// The localisation key of a course's title. Throws `UnknownContentException` for any other identifier.
Keys::ParentsDashboardContentView CourseIdentifierToLocalisation(const QString& courseIdentifier);

} // namespace Quillby::ContentDefines
