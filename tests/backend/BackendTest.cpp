// Talks to the backend as a plain HTTP client, with none of the app's code.

#include "support/LocalBackend.h"

#include <QDirIterator>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <gtest/gtest.h>

namespace Quillby {
namespace {

struct Reply {
    int status = 0;
    QByteArray body;

    QJsonValue operator[](const char* member) const { return QJsonDocument::fromJson(body)[member]; }
    /// As in "422 /data/attributes/email taken".
    std::string Refusal() const
    {
        const QJsonValue error = (*this)["errors"][0];
        return QString{"%1 %2 %3"}
            .arg(status)
            .arg(error["source"]["pointer"].toString(), error["code"].toString())
            .simplified()
            .toStdString();
    }
};

struct Account {
    QString id;
    QString token;
};

class BackendTest : public testing::Test {
protected:
    Reply Fetch(const QByteArray& verb, const QString& path, const QByteArray& body = {}, const QString& token = {})
    {
        QNetworkRequest request{QUrl{backend.Url() + path}};
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/vnd.api+json");
        if (!token.isEmpty())
            request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
        const std::unique_ptr<QNetworkReply> reply{network.sendCustomRequest(request, verb, body)};
        QEventLoop loop;
        QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec();
        return {reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll()};
    }

    Reply Call(const QByteArray& verb, const QString& path, const QJsonObject& attributes = {},
               const QString& token = {})
    {
        const QJsonDocument document{QJsonObject{{"data", QJsonObject{{"attributes", attributes}}}}};
        return Fetch(verb, "/api/v1/users/" + path + ".json", verb == "GET" ? QByteArray{} : document.toJson(), token);
    }

    static Account AccountOf(const Reply& reply)
    {
        return {reply["data"]["id"].toString(), reply["data"]["attributes"]["authenticationToken"].toString()};
    }

    Account Register(const QString& email)
    {
        return AccountOf(Call("POST", "registrations", {{"email", email}, {"password", "first secret"}}));
    }

    /// Yields the new learner's path.
    QString AddLearner(const Account& account, const QString& name)
    {
        const QString profiles = account.id + "/profiles";
        const Reply created = Call("POST", profiles, {{"name", name}, {"avatar", "avatar_bee"}}, account.token);
        return profiles + '/' + created["data"]["id"].toString();
    }

    const QTemporaryDir bundles;
    LocalBackend backend{bundles.path()};
    QNetworkAccessManager network;
};

TEST_F(BackendTest, RefusalsCarryThePointerAndCodeOfTheirMessage)
{
    const Account ann = Register("ann@example.org");
    const QString learner = AddLearner(ann, "Kit");
    ASSERT_EQ(Call("POST", learner + "/activities", {{"identifier", "abc_1"}}, ann.token).status, 201);

    struct Case {
        QByteArray verb;
        QString path;
        QJsonObject attributes;
        std::string refusal;
    };
    const auto registration = [](const QString& email, const QString& password, const QString& confirmation) {
        return QJsonObject{{"email", email}, {"password", password}, {"passwordConfirmation", confirmation}};
    };
    const std::string at = "422 /data/attributes/";
    const std::string badLogin = "401 /data/attributes/email invalid_login";
    const std::vector<Case> cases{
        {"POST", "registrations", registration(" ", "secret", "secret"), at + "email blank"},
        {"POST", "registrations", registration("ann", "secret", "secret"), at + "email invalid"},
        {"POST", "registrations", registration("ANN@example.org", "secret", "secret"), at + "email taken"},
        {"POST", "registrations", registration("bo@example.org", "", ""), at + "password blank"},
        {"POST", "registrations", registration("bo@example.org", "short", "short"), at + "password too_short"},
        {"POST", "registrations", registration("bo@example.org", QString(129, 'x'), ""), at + "password too_long"},
        {"POST", "registrations", registration("bo@example.org", "secret", "secrets"),
         at + "password_confirmation confirmation"},
        {"POST", "sessions", {{"email", "ann@example.org"}, {"password", "wrong"}}, badLogin},
        {"POST", "sessions", {{"email", "' OR 1=1 --"}, {"password", "first secret"}}, badLogin},
        {"POST", "passwords", {{"email", "ann@example.org\nBcc: x@example.org"}}, at + "email invalid"},
        {"PATCH", "guests/" + ann.id + "/upgrade", registration("bo@example.org", "secret", "secret"),
         "422 /data/id not_guest"},
        {"PATCH", ann.id, {{"oldPassword", "wrong"}, {"password", "secret"}}, at + "old_password invalid"},
        {"DELETE", ann.id, {{"password", "wrong"}}, at + "old_password invalid"},
        {"POST", ann.id + "/profiles", {{"avatar", "avatar_bee"}}, at + "name blank"},
        {"POST", ann.id + "/profiles", {{"name", "Max"}}, at + "avatar blank"},
        {"POST", learner + "/activities", {}, at + "identifier blank"},
        {"POST", learner + "/activities", {{"identifier", "abc_1"}}, at + "identifier taken"},
        {"PUT", learner + "/assignment_activities/7", {}, "404 not_found"},
    };
    for (const Case& refused : cases)
        EXPECT_EQ(Call(refused.verb, refused.path, refused.attributes, ann.token).Refusal(), refused.refusal);

    EXPECT_EQ(Fetch("POST", "/api/v1/users/sessions.json", "<html>").Refusal(), "400 malformed");
    EXPECT_EQ(Call("GET", ann.id + "/profiles", {}, ann.token)["data"].toArray().size(), 1) << "refusals leave nothing";
}

TEST_F(BackendTest, AnAccountsDataNeedsItsOwnLiveToken)
{
    const Account ann = Register("ann@example.org");
    const QString learner = AddLearner(ann, "Kit");
    const Account stranger = AccountOf(Call("POST", "guests"));

    const std::vector<std::pair<QByteArray, QString>> routes{
        {"GET", "sessions/" + ann.id},
        {"DELETE", "sessions/" + ann.id},
        {"PATCH", "guests/" + ann.id + "/upgrade"},
        {"PATCH", ann.id},
        {"DELETE", ann.id},
        {"GET", ann.id + "/profiles"},
        {"POST", ann.id + "/profiles"},
        {"PATCH", learner},
        {"DELETE", learner},
        {"PATCH", learner + "/reset"},
        {"POST", learner + "/activities"},
        {"POST", learner + "/incorrect_words"},
        {"GET", learner + "/assignments"},
        {"PUT", learner + "/assignment_activities/1"},
    };
    for (const auto& [verb, path] : routes) {
        SCOPED_TRACE(verb.toStdString() + ' ' + path.toStdString());
        EXPECT_EQ(Call(verb, path).status, 401);
        EXPECT_EQ(Call(verb, path, {}, stranger.token).status, 403);
    }
    const QString underOwnId = stranger.id + learner.mid(ann.id.size());
    EXPECT_EQ(Call("DELETE", underOwnId, {}, stranger.token).status, 403);

    EXPECT_EQ(Call("DELETE", "sessions/" + ann.id, {}, ann.token).status, 204);
    EXPECT_EQ(Call("GET", "sessions/" + ann.id, {}, ann.token).status, 401);
}

TEST_F(BackendTest, DataOutlastsARestartAndHoldsNoSecret)
{
    const Account ann = Register("ann@example.org");
    const QString learner = AddLearner(ann, "Zoë'); DROP TABLE profiles;--");
    const QJsonObject miss{{"identifier", "abc_1"}, {"word", "cat"}, {"count", 1}};
    Call("POST", learner + "/incorrect_words", miss, ann.token);
    Call("POST", learner + "/incorrect_words", miss, ann.token);
    EXPECT_EQ(Call("POST", "passwords", {{"email", "ann@example.org"}}).status, 204);
    EXPECT_EQ(Call("POST", "passwords", {{"email", "nobody@example.org"}}).status, 204);

    backend.GoOffline();
    EXPECT_EQ(Fetch("GET", "/_ping").status, 0);
    backend.GoOnline();

    const Reply profiles = Call("GET", ann.id + "/profiles", {}, ann.token);
    const QJsonValue attributes = profiles["data"][0]["attributes"];
    EXPECT_EQ(attributes["name"], "Zoë'); DROP TABLE profiles;--");
    EXPECT_EQ(attributes["gameRoomVisible"], true);
    EXPECT_EQ(profiles["included"].toArray().size(), 1);
    EXPECT_EQ(profiles["included"][0]["attributes"]["count"], 2);
    EXPECT_FALSE(Call("GET", "sessions/" + ann.id, {}, ann.token).body.contains("password"));
    EXPECT_EQ(QDir{backend.DataFolder() + "/mail"}.entryList(QDir::Files).size(), 1);

    for (QDirIterator files{backend.DataFolder(), QDir::Files, QDirIterator::Subdirectories}; files.hasNext();) {
        QFile file{files.next()};
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        EXPECT_FALSE(bytes.contains(ann.token.toUtf8()) || bytes.contains("first secret"))
            << qPrintable(file.fileName());
    }
}

TEST_F(BackendTest, TheSignOnPagesEndInALinkToTheAppAndNowhereElse)
{
    const int id = backend.AddSchoolUser("class2.kit", "p&ss word+1", "Kit");

    for (const QString page : {"/auth/clever", "/auth/google_oauth2"}) {
        EXPECT_TRUE(Fetch("GET", page + "?origin=zeb").body.contains("<form"));
        EXPECT_EQ(Fetch("GET", page + "?origin=https").status, 400);
        EXPECT_EQ(Fetch("POST", page + "?origin=https", "x").status, 400);
    }

    EXPECT_EQ(backend.SignOnLink("class2.kit", "wrong"), "zeb://login/failure?error=invalid_login");
    const QString link = backend.SignOnLink("class2.kit", "p&ss word+1");
    ASSERT_TRUE(link.startsWith(QString{"zeb://login/success?id=%1&"}.arg(id)));
    const Reply session = Call("GET", QString{"sessions/%1"}.arg(id), {}, link.section('&', 1));
    EXPECT_EQ(session["data"]["attributes"]["platform"], "school");

    EXPECT_ANY_THROW(backend.AddSchoolUser("class2.kit", "another one", "Max"));
    EXPECT_ANY_THROW(backend.SetAssignment("nobody", {{"abc_1"}}));
}

TEST_F(BackendTest, ServesTheBundleFolderAndNothingOutsideIt)
{
    QFile bundle{bundles.filePath("common.rcc")};
    ASSERT_TRUE(bundle.open(QIODevice::WriteOnly));
    bundle.write("qres");
    bundle.close();

    EXPECT_EQ(Fetch("GET", "/bundles/common.rcc").body, "qres");
    EXPECT_EQ(Fetch("GET", "/bundles/missing.rcc").status, 404);
    EXPECT_EQ(Fetch("GET", "/bundles/..%2F" + QDir{backend.DataFolder()}.dirName() + "%2Fbackend.sqlite").status, 404);
}

TEST_F(BackendTest, PicksAFreePortAndRefusesATakenOne)
{
    const QTemporaryDir data;
    QProcess second;
    second.start(QUILLBY_BACKEND_PROGRAM, {"serve", "--data", data.path(), "--port", backend.Url().section(':', -1)});
    ASSERT_TRUE(second.waitForFinished());
    EXPECT_EQ(second.exitCode(), 1);

    second.start(QUILLBY_BACKEND_PROGRAM, {"serve", "--data", data.path(), "--port", "0"});
    ASSERT_TRUE(second.waitForReadyRead());
    const QString line = second.readLine();
    EXPECT_TRUE(line.startsWith("Listening on http://127.0.0.1:"));
    EXPECT_GT(line.section(':', -1).toInt(), 0);
    second.kill();
    second.waitForFinished();
}

} // namespace
} // namespace Quillby
