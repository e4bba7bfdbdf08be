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
    QString email = user.RequiredText("email").trimmed();
    if (!pattern.match(email).hasMatch())
        throw ApiError::Invalid("email", "invalid");
    return email;
}

QString HashNewPassword(const Attributes& user)
{
    const QString password = user.RequiredText("password");
    if (password.size() < MIN_PASSWORD_LENGTH)
        throw ApiError::Invalid("password", "too_short");
    if (password.size() > MAX_PASSWORD_LENGTH)
        throw ApiError::Invalid("password", "too_long");
    if (user.Text("passwordConfirmation", password) != password)
        throw ApiError::Invalid("password_confirmation", "confirmation");
    return Secrets::HashPassword(password);
}

} // namespace

Session Accounts::CreateGuest()
{
    return StartSession(Insert({}, {}, {}));
}

Session Accounts::Register(const Attributes& user)
{
    Session session = CreateGuest();
    UpgradeGuest(session.userId, user);
    return session;
}

void Accounts::UpgradeGuest(int userId, const Attributes& user)
{
    if (!PasswordHash(userId).isEmpty())
        throw ApiError{422, "not_guest", "The account is registered already.", "/data/id"};
    const QString email = ValidEmail(user);
    if (database.Find("SELECT id FROM users WHERE email = ?", {email}))
        throw ApiError::Invalid("email", "taken");
    database.Query("UPDATE users SET email = ?, passwordHash = ?, platform = ?, updatedAt = ? WHERE id = ?",
                   {email, HashNewPassword(user), user.OptionalText("platform"), Timestamp(), userId});
}

int Accounts::AddSchoolUser(const QString& username, const QString& password)
{
    const Attributes user{{{"username", username}, {"password", password}}};
    const QString name = user.RequiredText("username").trimmed();
    if (database.Find("SELECT id FROM users WHERE username = ?", {name}))
        throw ApiError::Invalid("username", "taken");
    return Insert(name, HashNewPassword(user), SCHOOL_PLATFORM);
}

Session Accounts::SignIn(const Attributes& credentials)
{
    const QString username = credentials.Text("username").trimmed();
    const std::optional<Row> user =
        username.isEmpty()
            ? database.Find("SELECT * FROM users WHERE email = ?", {credentials.RequiredText("email").trimmed()})
            : database.Find("SELECT * FROM users WHERE username = ?", {username});
    const QString password = credentials.RequiredText("password");
    if (!user || !Secrets::MatchesHash(password, user->value("passwordHash").toString()))
        throw ApiError::Invalid("email", "invalid_login", 401);
    return StartSession(user->value("id").toInt());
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
    Row user = database.One("SELECT * FROM users WHERE id = ?", {session.userId});
    user["authenticationToken"] = session.token;
    return Document(Resource("user", user));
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

void Accounts::ChangePassword(int userId, const Attributes& user)
{
    if (!Secrets::MatchesHash(user.Text("oldPassword"), PasswordHash(userId)))
        throw ApiError::Invalid("old_password", "invalid");
    database.Query("UPDATE users SET passwordHash = ?, updatedAt = ? WHERE id = ?",
                   {HashNewPassword(user), Timestamp(), userId});
}

void Accounts::Delete(int userId, const Attributes& user)
{
    const QString hash = PasswordHash(userId);
    if (!hash.isEmpty() && !Secrets::MatchesHash(user.RequiredText("password"), hash))
        throw ApiError::Invalid("old_password", "invalid");
    database.Query("DELETE FROM users WHERE id = ?", {userId});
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
    return database.One("SELECT passwordHash FROM users WHERE id = ?", {userId}).value("passwordHash").toString();
}

} // namespace Quillby::Backend
