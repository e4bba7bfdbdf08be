/*
 * Builds the absolute address of each backend call. The public functions pick a path template,
 * fill in ids where they take them, and hand the result to Absolute, which puts the host and API
 * version in front. Nothing is cached, so each call asks Domain for the host again.
 */
#include "core/web/Endpoint.h"

#include "core/web/WebDefines.h"
#include "engine/base/Format.h"

namespace Quillby::Endpoint {
namespace {

// The slashes come from API_VERSION, which has one at both ends, so the host must not end in one
// and the path must not begin with one.
QString Absolute(const QString& path)
{
    return WebDefines::Domain() + WebDefines::API_VERSION + path;
}

} // namespace

QString Login()
{
    return Absolute(Users::CREATE_SESSION);
}

QString Session(int userId)
{
    return Absolute(Format(Users::SESSION, userId));
}

QString Registration()
{
    return Absolute(Users::REGISTRATION);
}

QString Guest()
{
    return Absolute(Users::GUEST);
}

QString GuestUpgrade(int userId)
{
    return Absolute(Format(Users::GUEST_UPGRADE, userId));
}

QString Password()
{
    return Absolute(Users::PASSWORDS);
}

QString ChangePassword()
{
    return Absolute(Users::PASSWORD_CHANGE);
}

QString DeleteAccount()
{
    return Absolute(Users::ACCOUNT_CHANGE);
}

QString Profiles(int userId)
{
    return Absolute(Format(Users::PROFILES, userId));
}

QString Profile(int userId, int profileId)
{
    return Absolute(Format(Users::PROFILE, userId, profileId));
}

QString ResetProgress(int userId, int profileId)
{
    return Absolute(Format(Users::RESET_PROGRESS, userId, profileId));
}

QString Activities(int userId, int profileId)
{
    return Absolute(Format(Users::ACTIVITIES, userId, profileId));
}

QString IncorrectWords(int userId, int profileId)
{
    return Absolute(Format(Users::INCORRECT_WORDS, userId, profileId));
}

QString Assignments(int userId, int profileId)
{
    return Absolute(Format(Users::ASSIGNMENTS, userId, profileId));
}

QString CompleteAssignmentActivity(int userId, int profileId, int assignmentActivityId)
{
    // Arguments fill the placeholders by position: 7, 3 and 12 give
    // users/7/profiles/3/assignment_activities/12.json.
    return Absolute(Format(Users::COMPLETE_ASSIGNMENT_TASK, userId, profileId, assignmentActivityId));
}

QString ZELAvailable()
{
    return Absolute(Settings::ZEL_AVAILABLE);
}

} // namespace Quillby::Endpoint
