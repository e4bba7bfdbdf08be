#pragma once

#include "WireFormat.h"

namespace Quillby::Backend {

struct Session {
    int userId = 0;
    QString token;
};

/// Runs database work as one transaction, under whatever lock guards the database.
using Locked = std::function<void(const std::function<void()>&)>;

/// Users and their sessions. A guest has no password; a school user has a user name in place of an
/// e-mail address. Refusals are thrown as ApiError.
///
/// The calls that hash or check a password take a tenth of a second for it, so they take the lock
/// themselves, around their database work only; call them without it. The others expect it taken.
class Accounts {
public:
    /// Without `locked`, the caller holds a transaction around each call.
    Accounts(Database& database, QString mailFolder, Locked locked = RunDirectly)
        : database{database}, mailFolder{std::move(mailFolder)}, locked{std::move(locked)}
    {
    }

    Session CreateGuest();
    /// Takes the lock.
    Session Register(const Attributes& user);
    /// The guest's session stays valid. Takes the lock.
    void UpgradeGuest(int userId, const Attributes& user);
    /// Takes the lock.
    int AddSchoolUser(const QString& username, const QString& password);

    /// By user name when one is given, else by e-mail address. An unknown one costs as much as a
    /// wrong password, so the time taken tells nobody who has an account. Takes the lock.
    Session SignIn(const Attributes& credentials);
    /// Throws 401 for an unknown token, and 403 for one of another user.
    void Authorize(const Session& session);
    void SignOut(const Session& session);
    /// The user, with the session's token.
    QJsonObject Describe(const Session& session);

    /// Succeeds for an unknown address too, so as not to tell who has an account.
    void SendResetMail(const Attributes& user);
    /// Ends every other session of the user. Takes the lock.
    void ChangePassword(const Session& session, const Attributes& user);
    /// Takes the lock.
    void Delete(int userId, const Attributes& user);

private:
    static void RunDirectly(const std::function<void()>& work) { work(); }

    /// Gives the guest an address and a password.
    void Upgrade(int userId, const QString& email, const QString& passwordHash, const QJsonValue& platform);
    int Insert(const QJsonValue& username, const QJsonValue& passwordHash, const QJsonValue& platform);
    Session StartSession(int userId);
    /// Empty for a guest.
    QString PasswordHash(int userId);

    Database& database;
    QString mailFolder;
    Locked locked;
};

} // namespace Quillby::Backend
