/*
 * Gathers fixed names and limits for accounts as inline constants, with a helper that builds the
 * path of a numbered profile file. Most constants are plain C strings, so comparing two of them
 * with == compares pointers; turn one into a QString first.
 */
#pragma once

#include <QString>

/// The account's limits, file names, preference keys, platform names and view paths.
namespace Quillby::AccountDefines {

inline constexpr int MIN_PROFILE_COUNT = 1;
inline constexpr int MAX_PROFILE_COUNT = 3;
/// The longest learner's name that the backend keeps.
inline constexpr int MAX_NAME_LENGTH = 64;
inline constexpr auto DEFAULT_AVATAR = "avatar_snail";

namespace Persist {

// The folders end in a slash, so a file name can be appended directly.
inline constexpr auto USER_FOLDER = "User/";
inline constexpr auto PROFILES_FOLDER = "Profiles/";
inline constexpr auto SETTINGS_FOLDER = "Settings/";
// Written out in full and not built from the folder constants, so a renamed folder has to be
// changed here too.
inline constexpr auto USER_PATH = "User/user.json";
inline constexpr auto SETTINGS_PATH = "Settings/settings.json";

inline QString GetProfilePath(int index)
{
    // Index 2 gives "Profiles/profile_2.json". The index is not checked against the profile
    // limits.
    return QString{"%1profile_%2.json"}.arg(PROFILES_FOLDER).arg(index);
}

// Device preferences and their values.
inline constexpr auto MUTE_BACKGROUND_AUDIO_PATH = "MuteBackgroundAudio";
// These are texts, not booleans: used as a condition, even TOGGLE_FALSE is true, because it is a
// pointer that is not null.
inline constexpr auto TOGGLE_TRUE = "true";
inline constexpr auto TOGGLE_FALSE = "false";
inline constexpr auto PLAY_ENVIRONMENT = "Play Environment";
inline constexpr auto SCHOOL = "School";
inline constexpr auto HOME = "Home";

} // namespace Persist

/// Where an account was registered.
namespace RegisteredPlatforms {

inline constexpr auto AMAZON = "amazon";
inline constexpr auto ANDROID = "android";
inline constexpr auto IOS = "ios";
inline constexpr auto WINDOWS = "windows";
inline constexpr auto MACOS = "macos";
inline constexpr auto WEB = "web";
// Differs in case from Persist::SCHOOL, so the two cannot stand in for each other.
inline constexpr auto SCHOOL = "school";

inline QString GetCurrentPlatform()
{
    return ANDROID;
}

} // namespace RegisteredPlatforms

namespace Resources {

inline constexpr auto BASE = "Account/";
inline constexpr auto AVATAR_LIST = "Account/AvatarList";
inline constexpr auto REGISTRATION_VIEW = "Account/RegistrationView";
// Unlike the other views, these two lack the folder. BASE followed by this name gives the same
// path as REGISTRATION_VIEW.
inline constexpr auto REGISTRATION_VIEW_4_3 = "RegistrationView";
inline constexpr auto REGISTRATION_VIEW_WIDE = "RegistrationView_wide";
inline constexpr auto LOGIN_VIEW = "Account/LoginView";
inline constexpr auto WHATS_NEW_VIEW = "Account/WhatsNewView";
inline constexpr auto CONSENT_VIEW = "Account/ConsentView";
inline constexpr auto SELECT_PROFILE_VIEW = "Account/SelectProfileView";
inline constexpr auto ADD_PROFILE_VIEW = "Account/AddProfileView";
inline constexpr auto ACCOUNT_OVERVIEW_VIEW = "Account/AccountOverviewView";
inline constexpr auto SELECT_AVATAR_VIEW = "Account/SelectAvatarView";
inline constexpr auto EDIT_PROFILE_VIEW = "Account/EditProfileView";
inline constexpr auto STARTING_COURSE_SELECTION_VIEW = "Account/StartingCourseSelectionView";

} // namespace Resources
} // namespace Quillby::AccountDefines
