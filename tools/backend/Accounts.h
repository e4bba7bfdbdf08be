#pragma once

#include "WireFormat.h"

namespace Quillby::Backend {

struct Session {
    int userId = 0;
    QString token;
};

/// Users and their sessions. A guest has no password; a school user has a user name in place of an
/// e-mail address. Refusals are thrown as ApiError.
class Accounts {
public:
    Accounts(Database& database, QString mailFolder) : database{database}, mailFolder{std::move(mailFolder)} {}

    Session CreateGuest();
    Session Register(const Attributes& user);
    /// The guest's session stays valid.
    void UpgradeGuest(int userId, const Attributes& user);
    int AddSchoolUser(const QString& username, const QString& password);

    /// By user name when one is given, else by e-mail address.
    Session SignIn(const Attributes& credentials);
    /// Throws 401 for an unknown token, and 403 for one of another user.
    void Authorize(const Session& session);
    void SignOut(const Session& session);
    /// The user, with the session's token.
    QJsonObject Describe(const Session& session);

    /// Succeeds for an unknown address too, so as not to tell who has an account.
    void SendResetMail(const Attributes& user);
    void ChangePassword(int userId, const Attributes& user);
    void Delete(int userId, const Attributes& user);

private:
    int Insert(const QJsonValue& username, const QJsonValue& passwordHash, const QJsonValue& platform);
    Session StartSession(int userId);
    /// Empty for a guest.
    QString PasswordHash(int userId);

    Database& database;
    QString mailFolder;
};

} // namespace Quillby::Backend
