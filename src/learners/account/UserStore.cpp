#include "learners/account/UserStore.h"

#include "core/config/ZebClient.h"
#include "core/persistence/Persistence.h"
#include "core/web/WebDefines.h"
#include "engine/base/Log.h"
#include "engine/device/AppFacts.h"
#include "engine/device/CredentialStorage.h"
#include "engine/device/Preferences.h"
#include "learners/account/AccountDefines.h"
#include "toolkit/http/Http.h"

namespace Quillby {

using namespace AccountDefines::Persist;
using namespace WebDefines::Header;

namespace {

constexpr auto TOKEN_KEY = "SessionToken";
/// The credential storage can outlast the data folder, so the token is kept with the id of its user, as "ID\nTOKEN",
/// and only a file of that user takes it.
constexpr QChar OWNER_SEPARATOR = '\n';

QString WithOwner(int userId, const QString& token)
{
    return QString::number(userId) + OWNER_SEPARATOR + token;
}

/// Empty when the stored token is missing or another user's, which is removed. Earlier versions of the app kept the
/// token without its user: such a one is taken, as it was then, and kept with its user from now on.
QString StoredTokenOf(const User& user)
{
    const std::optional<QString> stored = CredentialStorage::Get(TOKEN_KEY);
    if (!stored)
        return {};
    const qsizetype separator = stored->indexOf(OWNER_SEPARATOR);
    if (separator < 0) {
        CredentialStorage::Set(TOKEN_KEY, WithOwner(user.id, *stored));
        return *stored;
    }
    bool isNumber = false;
    if (stored->left(separator).toInt(&isNumber) == user.id && isNumber)
        return stored->mid(separator + 1);
    Log::Info("The stored session token is another user's, and is removed.");
    CredentialStorage::Delete(TOKEN_KEY);
    return {};
}

/// A token that outlived its user's file, as when the data folder has been wiped, belongs to no one the app knows.
void RemoveStrayToken()
{
    if (CredentialStorage::Get(TOKEN_KEY)) {
        Log::Info("The stored session token has no user, and is removed.");
        CredentialStorage::Delete(TOKEN_KEY);
    }
}

void SetHeaderIfKnown(const QString& name, const QString& value)
{
    if (!value.isEmpty())
        Http::SetSuperHeader(name, value);
}

void WriteWithoutSecrets(const User& user)
{
    const auto copy = std::make_shared<User>(user);
    copy->authenticationToken.clear();
    copy->ClearPasswords();
    Guarded([&] {
        Persistence::CreateDirectories({USER_FOLDER});
        Persistence::Save(copy, USER_PATH);
    });
}

} // namespace

void UserStore::SetUser(std::shared_ptr<Quillby::User> newUser)
{
    user = std::move(newUser);
    Http::SetSuperHeader(AUTHORIZATION_HEADER, AUTHORIZATION_TOKEN + user->authenticationToken);
    SetHeaderIfKnown(APP_VERSION, AppFacts::Version());
    SetHeaderIfKnown(BUNDLE_ID, AppFacts::Identifier());
    SetHeaderIfKnown(ZEB_CLIENT, ZebClient::Load().id);
}

Task<> UserStore::Load()
{
    const auto stored = co_await Persistence::LoadOrSetAside<std::shared_ptr<Quillby::User>>(USER_PATH);
    if (!stored) {
        RemoveStrayToken();
        co_return;
    }

    stored->ClearPasswords();
    // Earlier versions of the app kept the token, and passwords with it, in the file.
    if (stored->authenticationToken.isEmpty())
        stored->authenticationToken = StoredTokenOf(*stored);
    else if (CredentialStorage::Set(TOKEN_KEY, WithOwner(stored->id, stored->authenticationToken)))
        WriteWithoutSecrets(*stored);

    // The music toggles write the preference and not the file, so the preference is the newer.
    if (Preferences::HasKey(MUTE_BACKGROUND_AUDIO_PATH))
        stored->muteBackgroundAudio = Preferences::GetString(MUTE_BACKGROUND_AUDIO_PATH) != TOGGLE_FALSE;
    SetUser(stored);
}

void UserStore::Save()
{
    if (!user)
        return;
    user->updatedAt = DateTime::UtcNow();
    CredentialStorage::Set(TOKEN_KEY, WithOwner(user->id, user->authenticationToken));
    WriteWithoutSecrets(*user);
}

void UserStore::Delete()
{
    Http::RemoveSuperHeader(AUTHORIZATION_HEADER);
    user = nullptr;
    CredentialStorage::Delete(TOKEN_KEY);
    Guarded([] { Persistence::Delete(USER_PATH); });
}

} // namespace Quillby
