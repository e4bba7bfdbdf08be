/*
 * Holds the backend's paths as relative templates and declares the functions that turn them into
 * full addresses. The paths begin without a slash because the version prefix ends in one. A
 * function that takes ids fills the placeholders in the order of its parameters, so a change to a
 * template's numbering has to be matched there.
 */
#pragma once

#include <QString>

/// The backend's paths, and their absolute addresses. In a path {0} is the user's id, {1} the
/// profile's and {2} the assignment item's.
namespace Quillby::Endpoint {

namespace Users {
inline constexpr auto CREATE_SESSION = "users/sessions.json";
inline constexpr auto SESSION = "users/sessions/{0}.json";
inline constexpr auto REGISTRATION = "users/registrations.json";
inline constexpr auto GUEST = "users/guests.json";
inline constexpr auto GUEST_UPGRADE = "users/guests/{0}/upgrade.json";
inline constexpr auto PASSWORDS = "users/passwords.json";
inline constexpr auto PASSWORD_CHANGE = "users/{0}.json";
// The same path as PASSWORD_CHANGE, so the address alone does not tell the two requests apart.
inline constexpr auto ACCOUNT_CHANGE = "users/{0}.json";
inline constexpr auto PROFILES = "users/{0}/profiles.json";
inline constexpr auto PROFILE = "users/{0}/profiles/{1}.json";
inline constexpr auto RESET_PROGRESS = "users/{0}/profiles/{1}/reset.json";
inline constexpr auto ACTIVITIES = "users/{0}/profiles/{1}/activities.json";
inline constexpr auto INCORRECT_WORDS = "users/{0}/profiles/{1}/incorrect_words.json";
inline constexpr auto ASSIGNMENTS = "users/{0}/profiles/{1}/assignments.json";
// Needs all three ids, the user's first, in the order that CompleteAssignmentActivity takes them.
inline constexpr auto COMPLETE_ASSIGNMENT_TASK = "users/{0}/profiles/{1}/assignment_activities/{2}.json";
} // namespace Users

namespace Settings {
inline constexpr auto ZEL_AVAILABLE = "settings/zel-available.json";
}

QString Login();
QString Session(int userId);
QString Registration();
QString Guest();
QString GuestUpgrade(int userId);
QString Password();
/// These two keep their {0}, for the caller to fill.
QString ChangePassword();
QString DeleteAccount();
QString Profiles(int userId);
QString Profile(int userId, int profileId);
QString ResetProgress(int userId, int profileId);
QString Activities(int userId, int profileId);
QString IncorrectWords(int userId, int profileId);
QString Assignments(int userId, int profileId);
QString CompleteAssignmentActivity(int userId, int profileId, int assignmentActivityId);
QString ZELAvailable();

} // namespace Quillby::Endpoint
