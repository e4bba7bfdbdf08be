#pragma once

#include "core/analytics/AnalyticsDefines.h"
#include "engine/async/Event.h"

#include <QVariantMap>

namespace Quillby {

struct User;

/// Who the analytics services are told is using the app: the account's identity and e-mail, and the device's
/// engagement id.
class AnalyticsUserData {
public:
    Event<AnalyticsDefines::UserDataEventType> OnProfilePropertiesChanged;
    Event<QString> OnNudgelyIDChanged;

    bool HasUser() const { return !profileProperties.isEmpty(); }
    QVariantMap ProfileProperties() const { return profileProperties; }
    QString NudgelyID() const { return nudgelyID; }

    /// Throws ArgumentException for a null user.
    void SetUserProfileProperties(const User* user);
    void ClearUser();
    /// An empty id is ignored.
    void SetNudgelyID(const QString& newID);

private:
    bool UpdateProfileProperty(const QString& key, const QString& newValue);

    QVariantMap profileProperties;
    QString nudgelyID;
};

} // namespace Quillby
