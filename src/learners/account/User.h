#pragma once

#include "core/persistence/DateTime.h"
#include "core/persistence/IWebData.h"

#include <QMap>
#include <QString>

namespace Quillby {

class AbstractFormField;

/// An account and its session. A null text is absent, and left out of files and requests.
struct User : IWebData {
    // The names of the sign-in and registration form fields.
    static constexpr auto EMAIL_FIELD = "email";
    static constexpr auto USERNAME_FIELD = "username";
    static constexpr auto PASSWORD_FIELD = "password";
    static constexpr auto CONFIRM_PASSWORD_FIELD = "confirm_password";

    User() = default;
    /// Takes the address, the password and its confirmation from a submitted form, where it has them.
    User(const QMap<QString, AbstractFormField*>& fields, bool shouldAddPlatform);

    static const RecordSchema& TypeSchema();
    const RecordSchema& Schema() const override { return TypeSchema(); }

    /// Sets `platform` to the one the app runs on.
    void GetCurrentPlatform();
    void ClearPasswords();

    QString authenticationToken;
    QString email;
    QString username; ///< What a school user signs in with.

    // Held only while the request that needs them runs, and never saved.
    QString password;
    QString oldPassword;
    QString passwordConfirmation;

    std::optional<DateTime> createdAt;
    std::optional<DateTime> updatedAt;
    QString platform; ///< One of AccountDefines::RegisteredPlatforms.
    QString legacyId; ///< The account's identity for analytics, crash reports and support.
    bool muteBackgroundAudio = false;
};

} // namespace Quillby
