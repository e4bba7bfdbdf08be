#include "Accounts.h"

#include "Secrets.h"

#include <QDir>
#include <QRegularExpression>
#include <QSaveFile>

namespace Quillby::Backend {
namespace {

constexpr int MIN_PASSWORD_LENGTH = 6;
constexpr int MAX_PASSWORD_LENGTH = 128;
constexpr int TOKEN_BYTES = 32;
constexpr int USER_CODE_BYTES = 5;
constexpr auto SCHOOL_PLATFORM = "school";

constexpr auto RESET_MAIL = "To: %1\n"
                            "Subject: Reset your Quillby password\n"
                            "\n"
                            "Somebody asked to reset the password of your Quillby account.\n"
                            "This mail comes from the local backend, which has no reset page to link to.\n";

QString ValidEmail(const Attributes& user)
{
    static const QRegularExpression pattern{QRegularExpression::anchoredPattern(R"([^@\s]+@[^@\s]+\.[^@\s]+)")};
    QString email = user.RequiredText("email", Lengths::EMAIL).trimmed();
    if (!pattern.match(email).hasMatch())
        throw ApiError::Invalid("email", "invalid");
    return email;
}

QString HashNewPassword(const Attributes& user)
{
    const QString password = user.RequiredText("password", MAX_PASSWORD_LENGTH);
    if (password.size() < MIN_PASSWORD_LENGTH)
        throw ApiError::Invalid("password", "too_short");
    if (user.Text("passwordConfirmation", MAX_PASSWORD_LENGTH, password) != password)
        throw ApiError::Invalid("password_confirmation", "confirmation");
    return Secrets::HashPassword(password);
}

/// Checks against a hash of nothing anybody knows when there is no hash, which takes as long.
bool Matches(const QString& password, const QString& hash)
{
    static const QString decoy = Secrets::HashPassword(Secrets::RandomHex(TOKEN_BYTES));
    return Secrets::MatchesHash(password, hash.isEmpty() ? decoy : hash) && !hash.isEmpty();
}

} // namespace

Session Accounts::CreateGuest()
{
    return StartSession(Insert({}, {}, {}));
}

Session Accounts::Register(const Attributes& user)
{
    const QString email = ValidEmail(user);
    const QJsonValue platform = user.OptionalText("platform", Lengths::WORD);
    const QString hash = HashNewPassword(user);
    Session session;
    locked([&] {
        session = CreateGuest();
        Upgrade(session.userId, email, hash, platform);
    });
    return session;
}

void Accounts::UpgradeGuest(int userId, const Attributes& user)
{
    const QString email = ValidEmail(user);
    const QJsonValue platform = user.OptionalText("platform", Lengths::WORD);
    const QString hash = HashNewPassword(user);
    locked([&] { Upgrade(userId, email, hash, platform); });
}

int Accounts::AddSchoolUser(const QString& username, const QString& password)
{
    const Attributes user{{{"username", username}, {"password", password}}};
    const QString name = user.RequiredText("username", Lengths::WORD).trimmed();
    const QString hash = HashNewPassword(user);
    int userId = 0;
    locked([&] {
        if (database.Find("SELECT id FROM users WHERE username = ?", {name}))
            throw ApiError::Invalid("username", "taken");
        userId = Insert(name, hash, SCHOOL_PLATFORM);
    });
    return userId;
}

Session Accounts::SignIn(const Attributes& credentials)
{
    const QString username = credentials.Text("username", Lengths::WORD).trimmed();
    const QString email = username.isEmpty() ? credentials.RequiredText("email", Lengths::EMAIL).trimmed() : QString{};
    const QString password = credentials.RequiredText("password", MAX_PASSWORD_LENGTH);
    std::optional<Row> user;
    locked([&] {
        user = username.isEmpty() ? database.Find("SELECT id, passwordHash FROM users WHERE email = ?", {email})
                                  : database.Find("SELECT id, passwordHash FROM users WHERE username = ?", {username});
    });
    const QString hash = user ? user->value("passwordHash").toString() : QString{};
    if (!Matches(password, hash))
        throw ApiError::Invalid("email", "invalid_login", 401);

    Session session;
    locked([&] {
        // The password may have changed, or the user gone, while it was checked.
        if (!database.Find("SELECT id FROM users WHERE id = ? AND passwordHash = ?", {user->value("id"), hash}))
            throw ApiError::Invalid("email", "invalid_login", 401);
        session = StartSession(user->value("id").toInt());
    });
    return session;
}

void Accounts::Authorize(const Session& session)
{
    const auto known =
        database.Find("SELECT userId FROM sessions WHERE tokenDigest = ?", {Secrets::Digest(session.token)});
    if (!known)
        throw ApiError::Unauthorized();
    if (known->value("userId").toInt() != session.userId)
        throw ApiError::Forbidden();
}

void Accounts::SignOut(const Session& session)
{
    database.Query("DELETE FROM sessions WHERE tokenDigest = ?", {Secrets::Digest(session.token)});
}

QJsonObject Accounts::Describe(const Session& session)
{
    // A user deleted since the caller was authorized has no session left.
    std::optional<Row> user = database.Find("SELECT * FROM users WHERE id = ?", {session.userId});
    if (!user)
        throw ApiError::Unauthorized();
    (*user)["authenticationToken"] = session.token;
    return Document(Resource("user", *user));
}

void Accounts::SendResetMail(const Attributes& user)
{
    const QString email = ValidEmail(user);
    if (!database.Find("SELECT id FROM users WHERE email = ?", {email}))
        return;
    QDir{}.mkpath(mailFolder);
    QSaveFile mail{QDir{mailFolder}.filePath(Timestamp().remove(':') + ".eml")};
    if (!mail.open(QIODevice::WriteOnly) || mail.write(QString{RESET_MAIL}.arg(email).toUtf8()) < 0 || !mail.flush() ||
        !mail.commit())
        throw std::runtime_error{"Cannot write a mail: " + mail.errorString().toStdString()};
}

void Accounts::ChangePassword(const Session& session, const Attributes& user)
{
    // The app finds the old password's message under this name, whatever is wrong with it.
    QString oldPassword;
    try {
        oldPassword = user.Text("oldPassword", MAX_PASSWORD_LENGTH);
    } catch (const ApiError&) {
        throw ApiError::Invalid("old_password", "invalid");
    }
    QString oldHash;
    locked([&] { oldHash = PasswordHash(session.userId); });
    if (!Secrets::MatchesHash(oldPassword, oldHash))
        throw ApiError::Invalid("old_password", "invalid");
    const QString hash = HashNewPassword(user);

    locked([&] {
        if (!database.Find("UPDATE users SET passwordHash = ?, updatedAt = ? WHERE id = ? AND passwordHash = ? "
                           "RETURNING id",
                           {hash, Timestamp(), session.userId, oldHash}))
            throw ApiError::Invalid("old_password", "invalid");
        // Whoever knew the old password is signed out, wherever that was.
        database.Query("DELETE FROM sessions WHERE userId = ? AND tokenDigest != ?",
                       {session.userId, Secrets::Digest(session.token)});
    });
}

void Accounts::Delete(int userId, const Attributes& user)
{
    QString hash;
    locked([&] { hash = PasswordHash(userId); });
    if (!hash.isEmpty() && !Secrets::MatchesHash(user.RequiredText("password", MAX_PASSWORD_LENGTH), hash))
        throw ApiError::Invalid("old_password", "invalid");
    locked([&] {
        if (!database.Find("DELETE FROM users WHERE id = ? AND coalesce(passwordHash, '') = ? RETURNING id",
                           {userId, hash}))
            throw ApiError::Invalid("old_password", "invalid");
    });
}

void Accounts::Upgrade(int userId, const QString& email, const QString& passwordHash, const QJsonValue& platform)
{
    if (!PasswordHash(userId).isEmpty())
        throw ApiError{422, "not_guest", "The account is registered already.", "/data/id"};
    if (database.Find("SELECT id FROM users WHERE email = ?", {email}))
        throw ApiError::Invalid("email", "taken");
    database.Query("UPDATE users SET email = ?, passwordHash = ?, platform = ?, updatedAt = ? WHERE id = ?",
                   {email, passwordHash, platform, Timestamp(), userId});
}

int Accounts::Insert(const QJsonValue& username, const QJsonValue& passwordHash, const QJsonValue& platform)
{
    const Row user =
        database.One("INSERT INTO users (username, passwordHash, platform, legacyId, createdAt, updatedAt) "
                     "VALUES (?1, ?2, ?3, ?4, ?5, ?5) RETURNING id",
                     {username, passwordHash, platform, Secrets::RandomHex(USER_CODE_BYTES).toUpper(), Timestamp()});
    return user["id"].toInt();
}

Session Accounts::StartSession(int userId)
{
    Session session{.userId = userId, .token = Secrets::RandomHex(TOKEN_BYTES)};
    database.Query("INSERT INTO sessions VALUES (?, ?)", {Secrets::Digest(session.token), userId});
    return session;
}

QString Accounts::PasswordHash(int userId)
{
    const std::optional<Row> user = database.Find("SELECT passwordHash FROM users WHERE id = ?", {userId});
    // Deleted since the caller was authorized.
    if (!user)
        throw ApiError::Unauthorized();
    return user->value("passwordHash").toString();
}

} // namespace Quillby::Backend
