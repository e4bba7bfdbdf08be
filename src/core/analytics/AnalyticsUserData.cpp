#include "core/analytics/AnalyticsUserData.h"

#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "learners/account/User.h"

namespace Quillby {

using AnalyticsDefines::UserDataEventType;

void AnalyticsUserData::SetUserProfileProperties(const User* user)
{
    if (!user)
        throw ArgumentException("user cannot be null! Use ClearUser if clearing the user was intended.", "user");
    // The log can be mailed from the device, so it names what changes and never the person's details.
    Log::Info("AnalyticsUserData SetUserProfileProperties");

    const bool identityChanged = UpdateProfileProperty(AnalyticsDefines::PropertyKeys::Identity, user->legacyId);
    const bool emailChanged = UpdateProfileProperty(AnalyticsDefines::PropertyKeys::Email, user->email);
    if (identityChanged || emailChanged)
        OnProfilePropertiesChanged.Raise(identityChanged ? UserDataEventType::UserSet : UserDataEventType::UserUpdated);
}

bool AnalyticsUserData::UpdateProfileProperty(const QString& key, const QString& newValue)
{
    Log::Info("AnalyticsUserData UpdateProfileProperty: key = {}", key);
    if (key.isEmpty())
        throw ArgumentException("key cannot be null or empty!", "key");
    // A null text is no value, as an absent entry is; an empty text is a value.
    if (profileProperties.contains(key) ? profileProperties.value(key) == newValue : newValue.isNull())
        return false;

    if (newValue.isEmpty())
        profileProperties.remove(key);
    else
        profileProperties.insert(key, newValue);
    return true;
}

void AnalyticsUserData::ClearUser()
{
    Log::Info("AnalyticsUserData ClearUser");
    if (!HasUser())
        return;
    profileProperties.clear();
    OnProfilePropertiesChanged.Raise(UserDataEventType::UserCleared);
}

void AnalyticsUserData::SetNudgelyID(const QString& newID)
{
    Log::Info("AnalyticsUserData SetNudgelyID: newID = {}", newID);
    if (newID.isEmpty() || newID == nudgelyID)
        return;
    nudgelyID = newID;
    OnNudgelyIDChanged.Raise(newID);
}

} // namespace Quillby
