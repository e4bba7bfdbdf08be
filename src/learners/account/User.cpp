/*
 * Builds a user from a submitted form, describes its record, and wipes its passwords on request.
 */
#include "learners/account/User.h"

#include "core/persistence/RecordSchema.h"
#include "learners/account/AccountDefines.h"
#include "toolkit/forms/AbstractFormField.h"

namespace Quillby {

User::User(const FormFields& fields, bool shouldAddPlatform)
{
    // QMap::value() gives a null pointer for a missing field, which becomes a null text, so a form
    // without a confirmation field is accepted.
    const auto valueOf = [&](const QString& name) {
        const AbstractFormField* field = fields.value(name);
        return field ? field->GetStringValue() : QString{};
    };
    email = valueOf(EMAIL_FIELD);
    password = valueOf(PASSWORD_FIELD);
    passwordConfirmation = valueOf(CONFIRM_PASSWORD_FIELD);
    if (shouldAddPlatform)
        GetCurrentPlatform();
}

const RecordSchema& User::TypeSchema()
{
    // The passwords are listed like the other attributes; ClearPasswords() is what makes them
    // absent.
    static const RecordSchema schema{
        .type = "user",
        .create = RecordSchema::Make<User>,
        .attributes = {{"authenticationToken", &User::authenticationToken},
                       {"email", &User::email},
                       {"username", &User::username},
                       {"password", &User::password},
                       {"oldPassword", &User::oldPassword},
                       {"passwordConfirmation", &User::passwordConfirmation},
                       {"createdAt", &User::createdAt},
                       {"updatedAt", &User::updatedAt},
                       {"platform", &User::platform},
                       {"legacyId", &User::legacyId},
                       {"muteBackgroundAudio", &User::muteBackgroundAudio}},
    };
    return schema;
}

void User::GetCurrentPlatform()
{
    platform = AccountDefines::RegisteredPlatforms::GetCurrentPlatform();
}

void User::ClearPasswords()
{
    // clear() leaves a null text rather than an empty one, so the attribute counts as absent.
    password.clear();
    oldPassword.clear();
    passwordConfirmation.clear();
}

} // namespace Quillby
