/*
 * Holds the preference key, change kinds and property keys that the analytics classes share.
 */
#pragma once

#include <QString>

namespace Quillby::AnalyticsDefines {

inline const QString FIRST_LAUNCH_PLAYER_PREF = "IsFirstLaunch";

// AnalyticsService indexes its TYPE_NAMES by these values, so both must keep the same order.
enum class UserDataEventType { NoChange, UserCleared, UserSet, UserUpdated };

namespace PropertyKeys {
inline const QString Identity = "Identity";
inline const QString Email = "Email";
} // namespace PropertyKeys

} // namespace Quillby::AnalyticsDefines
