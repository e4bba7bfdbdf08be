// Talks to the backend as a plain HTTP client, with none of the app's code.

#include "content/model/activities/ActivityType.h"
#include "content/model/catalogue/CoursePreference.h"
#include "support/LocalBackend.h"

#include <QDirIterator>
#include <QEventLoop>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Quillby {
namespace {

// Holds what one exchange yields. The status stays 0 when no HTTP status arrived at all, which the
// restart test uses to tell that the backend is offline.
struct Reply {
    int status = 0;
    QByteArray body;

    // Parses the whole body anew on every call. A body that is not JSON, or one without the
    // member, gives an undefined value, and further lookups on that stay undefined, so a test
    // fails on its comparison instead of crashing.
    QJsonValue operator[](const char* member) const { return QJsonDocument::fromJson(body)[member]; }
    /// As in "422 /data/attributes/email taken".
    std::string Refusal() const
    {
        // Reads the first error of the document and no later one. Absent members turn into empty
        // strings, and simplified() closes the gaps they leave: status 404 with no pointer and the
        // code not_found gives "404  not_found", which becomes "404 not_found". A reply without
        // errors gives its bare status.
        const QJsonValue error = (*this)["errors"][0];
        return QString{"%1 %2 %3"}
            .arg(status)
            .arg(error["source"]["pointer"].toString(), error["code"].toString())
            .simplified()
            .toStdString();
    }
};

// Both strings are empty when the reply they were read from was a refusal. Fetch sends no
// Authorization header for an empty token, so such an account then acts as a caller without one.
struct Account {
    QString id;
    QString token;
};

using Headers = QList<std::pair<QByteArray, QByteArray>>;

// Puts the attributes under data/attributes, the place that the error pointers refer to. With no
// attributes the result is still a well-formed document with an empty attributes object.
QByteArray Document(const QJsonObject& attributes)
{
    return QJsonDocument{QJsonObject{{"data", QJsonObject{{"attributes", attributes}}}}}.toJson();
}

/// A connection that says only what the test makes it say, however wrong. Every wait is bounded.
class RawConnection {
public:
    /// From that loopback address.
    explicit RawConnection(quint16 port, const QString& from = {}) : socket{::socket(AF_INET, SOCK_STREAM, 0)}
    {
        // Binding before connecting fixes the source address, while port 0 leaves the choice of
        // the port to the system. Without an address the system picks both.
        if (!from.isEmpty()) {
            sockaddr_in source{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {}};
            inet_pton(AF_INET, qPrintable(from), &source.sin_addr);
            ::bind(socket, reinterpret_cast<sockaddr*>(&source), sizeof source);
        }
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        // A failed connect is only remembered here. Send then returns false, so a test meets the
        // failure at its first request.
        connected = ::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        // Bounds a send that blocks because the backend has stopped reading. When the time is up,
        // send() comes back short or with -1, and Send reports both as false.
        const timeval limit{.tv_sec = 10, .tv_usec = 0};
        setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
    }
    // The object owns the descriptor and closes it in its destructor, so a copy would close the
    // same number twice, perhaps after it had been given to another socket.
    Q_DISABLE_COPY_MOVE(RawConnection)
    ~RawConnection() { ::close(socket); }

    bool Send(const QByteArray& bytes) const
    {
        // Without MSG_NOSIGNAL, writing to a connection that the backend has closed would raise
        // SIGPIPE and end the whole test program. With it, send() returns -1. Several tests ignore
        // the result, because a backend may well answer and hang up before it has taken the entire
        // request.
        return connected && ::send(socket, bytes.constData(), bytes.size(), MSG_NOSIGNAL) == bytes.size();
    }

    /// Whether the backend has begun to answer, or hung up.
    bool HasAnswered(int waitMs = 0) const
    {
        pollfd watched{.fd = socket, .events = POLLIN, .revents = 0};
        // A hang-up makes the descriptor readable too, so it counts as an answer. A timeout gives
        // 0 and an error -1, both false. With the default wait of 0 this only looks and returns at
        // once.
        return poll(&watched, 1, waitMs) > 0;
    }

    /// What arrives before the backend hangs up or falls silent for ten seconds.
    QByteArray Answer(qsizetype enough = std::numeric_limits<qsizetype>::max()) const
    {
        QByteArray answer;
        char bytes[4096];
        ssize_t received = 0;
        // The size is tested first, so Answer(12) returns as soon as "HTTP/1.1 413", which is 12
        // bytes long, is there and does not wait for a hang-up. The result can be longer than
        // asked for, as up to 4096 bytes are read at a time. The ten seconds apply to each pause
        // and not to the whole answer.
        while (answer.size() < enough && HasAnswered(10'000) && (received = recv(socket, bytes, sizeof bytes, 0)) > 0)
            answer.append(bytes, received);
        return answer;
    }

private:
    // Shares its name with the system call, which is why the constructor has to write ::socket to
    // reach the function.
    int socket;
    bool connected = false;
};

class BackendTest : public testing::Test {
protected:
    // Sends one request and runs a local event loop until it has finished, so tests read as if the
    // calls were synchronous. No time limit is set here; a test that needs one sets it on the
    // network member.
    Reply Fetch(const QByteArray& verb, const QString& path, const QByteArray& body = {}, const QString& token = {},
                const Headers& headers = {})
    {
        QNetworkRequest request{QUrl{backend.Url() + path}};
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/vnd.api+json");
        if (!token.isEmpty())
            request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
        // Set last, so that a header given by the test replaces the default of the same name. A
        // case with its own Content-Type is therefore sent with that one alone.
        for (const auto& [name, value] : headers)
            request.setRawHeader(name, value);
        const std::unique_ptr<QNetworkReply> reply{network.sendCustomRequest(request, verb, body)};
        QEventLoop loop;
        // Connecting after sending misses nothing, since the reply reports its end through this
        // thread's event loop, which does not run before exec().
        QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec();
        return {reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll()};
    }

    // Takes a path below /api/v1/users/ without its ending: "registrations" becomes
    // "/api/v1/users/registrations.json". Every verb but GET carries a document, even when there
    // are no attributes. Paths elsewhere, and bodies that are not such documents, have to go
    // through Fetch.
    Reply Call(const QByteArray& verb, const QString& path, const QJsonObject& attributes = {},
               const QString& token = {})
    {
        return Fetch(verb, "/api/v1/users/" + path + ".json", verb == "GET" ? QByteArray{} : Document(attributes),
                     token);
    }

    quint16 Port() const { return backend.Url().section(':', -1).toUShort(); }

    // Works for registrations, guests and sessions alike, as their replies have the same shape.
    // The status is not checked, so a refusal yields an empty account.
    static Account AccountOf(const Reply& reply)
    {
        return {reply["data"]["id"].toString(), reply["data"]["attributes"]["authenticationToken"].toString()};
    }

    // The password is the same for every account. Other tests repeat "first secret" to sign in,
    // and the restart test searches the stored files for it, so a change here has to be made there
    // as well.
    Account Register(const QString& email)
    {
        return AccountOf(Call("POST", "registrations", {{"email", email}, {"password", "first secret"}}));
    }

    /// Yields the new learner's path.
    QString AddLearner(const Account& account, const QString& name)
    {
        // For account 3 and learner 5 the result is "3/profiles/5". It has neither prefix nor
        // ending, so it can be passed to Call as it is or extended first, as in
        // "3/profiles/5/activities".
        const QString profiles = account.id + "/profiles";
        const Reply created = Call("POST", profiles, {{"name", name}, {"avatar", "avatar_bee"}}, account.token);
        return profiles + '/' + created["data"]["id"].toString();
    }

    // Declared before the backend because members are built in order and destroyed in reverse: the
    // folder exists before the backend is given its path and is removed only after the backend is
    // gone.
    const QTemporaryDir bundles;
    LocalBackend backend{bundles.path()};
    QNetworkAccessManager network;
};

// The address, the learner and the activity abc_1 are stored first, because the cases that expect
// "taken" need something to collide with.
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
    // The pointers do not always spell a member as it was sent: oldPassword is reported as
    // old_password and passwordConfirmation as password_confirmation.
    const std::string at = "422 /data/attributes/";
    // A wrong password and an address that no account has must be refused in the same words, so
    // that the answer does not tell whether an address is registered.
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
        {"PATCH", ann.id, {{"oldPassword", QString(129, 'x')}, {"password", "secret"}}, at + "old_password invalid"},
        {"DELETE", ann.id, {{"password", "wrong"}}, at + "old_password invalid"},
        {"POST", ann.id + "/profiles", {{"avatar", "avatar_bee"}}, at + "name blank"},
        {"POST", ann.id + "/profiles", {{"name", "Max"}}, at + "avatar blank"},
        {"POST", learner + "/activities", {}, at + "identifier blank"},
        {"POST", learner + "/activities", {{"identifier", "abc_1"}}, at + "identifier taken"},
        {"PUT", learner + "/assignment_activities/7", {}, "404 not_found"},
    };
    // All cases run against one account with one token. If the backend wrongly accepted one, such
    // as the DELETE of the account, later cases would fail along with it, so look at the first
    // failure first.
    for (const Case& refused : cases)
        EXPECT_EQ(Call(refused.verb, refused.path, refused.attributes, ann.token).Refusal(), refused.refusal);

    // Goes through Fetch because Call would wrap the text in a valid document. The refusal has no
    // pointer, as there is no document to point into.
    EXPECT_EQ(Fetch("POST", "/api/v1/users/sessions.json", "<html>").Refusal(), "400 malformed");
    EXPECT_EQ(Call("GET", ann.id + "/profiles", {}, ann.token)["data"].toArray().size(), 1) << "refusals leave nothing";
}

TEST_F(BackendTest, HostileRequestsAreRefusedWithAnErrorDocument)
{
    const Account ann = Register("ann@example.org");
    const QString learner = AddLearner(ann, "Kit");
    const QString profiles = "/api/v1/users/" + ann.id + "/profiles";
    const QString learnerPath = "/api/v1/users/" + learner + ".json";
    const QString words = "/api/v1/users/" + learner + "/incorrect_words.json";
    // With Kit these make three learners, so the case that tries to add Zoë is about a fourth and
    // expects too_many.
    AddLearner(ann, "Max");
    AddLearner(ann, "Ivy");

    struct Case {
        QByteArray verb;
        QString path;
        QByteArray body;
        std::string refusal;
        Headers headers = {};
    };
    // Starts from a word that would be accepted and sets a single member, so a refusal can only
    // come from that member.
    const auto miss = [](const char* name, const QJsonValue& value) {
        QJsonObject word{{"identifier", "abc_1"}, {"word", "cat"}};
        word[name] = value;
        return Document(word);
    };
    const std::string at = "422 /data/attributes/";
    // Repeated members and a lone surrogate are written as raw JSON, because a QJsonObject keeps
    // one value per name. Several lengths lie just past a limit: a name of 65 letters is refused
    // here, while another test has one of 64 accepted. The long address has 250 + 12 = 262
    // characters. February 30 has the right form but is no date.
    const std::vector<Case> cases{
        {"PATCH", learnerPath, Document({{"name", 123}}), at + "name invalid"},
        {"PATCH", learnerPath, R"({"data":{"attributes":"x"}})", "422 /data/attributes invalid"},
        {"PATCH", learnerPath, Document({{"lessonsUnlocked", "yes"}}), at + "lessonsUnlocked invalid"},
        {"PATCH", learnerPath, Document({{"coursePreference", "2"}}), at + "coursePreference invalid"},
        {"PATCH", learnerPath, R"({"data":{"attributes":{"coursePreference":1e30}}})", at + "coursePreference invalid"},
        {"PATCH", learnerPath, Document({{"coursePreference", -7}}), at + "coursePreference invalid"},
        {"PATCH", learnerPath, Document({{"coursePreference", 1.5}}), at + "coursePreference invalid"},
        {"PATCH", learnerPath, Document({{"avatar", "../../../etc/passwd"}}), at + "avatar invalid"},
        {"PATCH", learnerPath, Document({{"name", QString{"Ki"} + QChar{0} + "t"}}), at + "name invalid"},
        {"PATCH", learnerPath, R"({"data":{"attributes":{"name":"\ud800"}}})", at + "name invalid"},
        {"PATCH", learnerPath, Document({{"name", QString(65, 'x')}}), at + "name too_long"},
        {"PATCH", learnerPath, Document({{"lastPlayedActivity", QString(129, 'x')}}),
         at + "lastPlayedActivity too_long"},
        {"PATCH", learnerPath, R"({"data":{"attributes":{"name":"A","name":"B"}}})", at + "name duplicate"},
        {"PATCH", learnerPath, R"({"data":{"type":"profile","type":"user"}})", "422 /data/type duplicate"},
        {"POST", words, miss("count", -5), at + "count invalid"},
        {"POST", words, miss("gameType", -1), at + "gameType invalid"},
        {"POST", words, miss("unit", -99), at + "unit invalid"},
        {"POST", words, miss("loggedAt", "not a date"), at + "loggedAt invalid"},
        {"POST", words, miss("loggedAt", "2024-02-30T10:00:00Z"), at + "loggedAt invalid"},
        {"POST", words, miss("word", QString(129, 'x')), at + "word too_long"},
        {"POST", "/api/v1/users/" + learner + "/activities.json", Document({{"identifier", QString(129, 'x')}}),
         at + "identifier too_long"},
        {"POST", "/api/v1/users/registrations.json",
         Document({{"email", QString(250, 'x') + "@example.org"}, {"password", "secret"}}), at + "email too_long"},
        {"POST", profiles + ".json", Document({{"name", "Zoë"}, {"avatar", "avatar_ant"}}), "422 /data too_many"},
        {"POST",
         profiles + ".json",
         Document({{"name", "Zoë"}}),
         "415 unsupported_media_type",
         {{"Content-Type", "application/vnd.api+json; ext=bulk"}}},
        {"GET", profiles + ".json", {}, "406 not_acceptable", {{"Accept", "application/vnd.api+json; profile=x"}}},
        {"GET", "/api/v1/nothing.json", {}, "404 not_found"},
        {"GET", "/_ping", {}, "431 too_large", {{"X-Padding", QByteArray(20'000, 'x')}}},
        {"POST", "/api/v1/users/guests.json", "{}", "415 unsupported_media_type", {{"Content-Encoding", "gzip"}}},
        {"OPTIONS", profiles + ".json", {}, "405 method_not_allowed"},
        {"TRACE", "/_ping", {}, "405 method_not_allowed"},
        {"POST", "/api/v1/users/guests.json", QByteArray(9 << 20, ' '), "413 too_large"},
    };
    for (const Case& hostile : cases) {
        // Names the failing case in the test's output. The cut at 60 bytes keeps a body of nine
        // megabytes out of the message.
        SCOPED_TRACE(hostile.verb.toStdString() + ' ' + hostile.path.toStdString() + ' ' +
                     hostile.body.left(60).toStdString());
        EXPECT_EQ(Fetch(hostile.verb, hostile.path, hostile.body, ann.token, hostile.headers).Refusal(),
                  hostile.refusal);
    }

    // None of the refused requests may have changed anything, not even in part. The three learners
    // are still there, Kit has the values of its creation, with 0 for the course that was never
    // sent, and no missed word has been stored.
    const Reply kept = Call("GET", ann.id + "/profiles", {}, ann.token);
    EXPECT_EQ(kept["data"].toArray().size(), 3);
    EXPECT_EQ(kept["data"][0]["attributes"]["name"], "Kit");
    EXPECT_EQ(kept["data"][0]["attributes"]["avatar"], "avatar_bee");
    EXPECT_EQ(kept["data"][0]["attributes"]["coursePreference"], 0);
    EXPECT_TRUE(kept["included"].toArray().isEmpty());
}

TEST_F(BackendTest, TakesWhatTheAppSends)
{
    const Account ann = Register("ann@example.org");
    const QString learner = AddLearner(ann, "Kit");
    // The name has 64 characters but 65 bytes in UTF-8, so it is only accepted if the limit counts
    // characters. The times have seven decimals, and one has no offset and lies in year 1; both
    // forms have to be taken, as has an empty lastCompletedActivity.
    const QJsonObject profile{{"name", QString(63, 'x') + "ë"},  {"avatar", "avatar_spider"},
                              {"coursePreference", 4},           {"lessonsUnlocked", true},
                              {"gameRoomVisible", false},        {"lastCompletedActivity", ""},
                              {"lastPlayedActivity", "abc_2"},   {"createdAt", "2024-05-01T09:30:00.1234567Z"},
                              {"resetAt", "0001-01-01T00:00:00"}};
    EXPECT_EQ(Call("PATCH", learner, profile, ann.token).status, 200);
    const QJsonObject word{{"identifier", "abc_1"},
                           {"word", "cat"},
                           {"gameType", 38},
                           {"unit", 12},
                           {"world", 2},
                           {"count", 3},
                           {"loggedAt", "2024-05-01T09:30:00.1234567+02:00"}};
    EXPECT_EQ(Call("POST", learner + "/incorrect_words", word, ann.token).status, 201);
    // Replaces the JSON type that Fetch sets by default. The 404 shows that the request got as far
    // as looking for the assignment and was not turned away with a 415 for its media type.
    const Headers asText{{"Content-Type", "application/octet-stream"}};
    EXPECT_EQ(
        Fetch("PUT", "/api/v1/users/" + learner + "/assignment_activities/1.json", Document({}), ann.token, asText)
            .Refusal(),
        "404 not_found");

    const QJsonValue kept = Call("GET", ann.id + "/profiles", {}, ann.token)["data"][0]["attributes"];
    EXPECT_EQ(kept["name"].toString().size(), 64);
    // The empty string has to come back as a string: null or an absent member would not be equal
    // to it.
    EXPECT_EQ(kept["lastCompletedActivity"], "");
    EXPECT_EQ(kept["gameRoomVisible"], false);
}

/// The largest value of one of the app's enumerations.
template <typename Enumeration>
int LargestOf()
{
    // Compiles only for enumerations registered with Qt's meta-object system. The loop compares
    // values and not positions, so gaps do no harm: values 0, 1 and 4 give 4. As the search starts
    // at 0, an enumeration with only negative values would give 0.
    const QMetaEnum values = QMetaEnum::fromType<Enumeration>();
    int largest = 0;
    for (int index = 0; index < values.keyCount(); ++index)
        largest = std::max(largest, values.value(index));
    return largest;
}

// The expected values come from the app's own list and enumerations, so an avatar, course or game
// added there but not in the backend makes this test fail.
TEST_F(BackendTest, TakesEveryAvatarGameAndCourseOfTheAppAndNoOther)
{
    const Account ann = Register("ann@example.org");
    const QString learner = AddLearner(ann, "Kit");
    // Found relative to this source file, so the source tree has to be present where the test
    // runs, and moving this file means changing the path.
    QFile list{QFileInfo{__FILE__}.dir().filePath("../../assets/resources/Account/AvatarList.json")};
    ASSERT_TRUE(list.open(QIODevice::ReadOnly));
    const QJsonArray avatars = QJsonDocument::fromJson(list.readAll())["avatars"].toArray();
    // With an empty list the loop below would check nothing and the test would still pass.
    ASSERT_FALSE(avatars.isEmpty());
    for (const QJsonValue& avatar : avatars) {
        // Drops the folder and everything from the first dot on, so "images/avatar_bee.png" would
        // be sent as "avatar_bee".
        const QString name = QFileInfo{avatar.toString()}.baseName();
        EXPECT_EQ(Call("PATCH", learner, {{"avatar", name}}, ann.token).status, 200) << name.toStdString();
    }

    const int lastCourse = LargestOf<CoursePreference>();
    // The pair pins the backend's upper bound to the app's: if the last course were 4, then 4 has
    // to be taken and 5 refused. The game types are checked in the same way below.
    EXPECT_EQ(Call("PATCH", learner, {{"coursePreference", lastCourse}}, ann.token).status, 200);
    EXPECT_EQ(Call("PATCH", learner, {{"coursePreference", lastCourse + 1}}, ann.token).status, 422);

    const int lastGame = LargestOf<ActivityType>();
    const auto miss = [&](int gameType) {
        const QJsonObject word{{"identifier", "abc_1"}, {"word", "cat"}, {"gameType", gameType}};
        return Call("POST", learner + "/incorrect_words", word, ann.token).status;
    };
    EXPECT_EQ(miss(lastGame), 201);
    EXPECT_EQ(miss(lastGame + 1), 422);
}

TEST_F(BackendTest, KeepsALearnerSmallWhateverIsSent)
{
    const Account ann = Register("ann@example.org");
    const QString learner = AddLearner(ann, "Kit");
    const auto finish = [&](int item) {
        return Call("POST", learner + "/activities", {{"identifier", QString("item_%1").arg(item)}}, ann.token);
    };
    const auto miss = [&](int item) {
        const QJsonObject word{{"identifier", QString("item_%1").arg(item)}, {"word", "cat"}};
        return Call("POST", learner + "/incorrect_words", word, ann.token);
    };
    // Items 0 to 4999 fill both lists, so item 5000 is the 5001st of each and has to be refused.
    // The assertions inside the loop stop at the first failure, which would otherwise repeat for
    // up to ten thousand requests.
    constexpr int MOST = 5'000;
    for (int item = 0; item < MOST; ++item) {
        ASSERT_EQ(finish(item).status, 201) << item;
        ASSERT_EQ(miss(item).status, 201) << item;
    }
    EXPECT_EQ(finish(MOST).Refusal(), "422 /data too_many");
    EXPECT_EQ(miss(MOST).Refusal(), "422 /data too_many");
    // A word missed again is counted as before.
    EXPECT_EQ(miss(0)["data"]["attributes"]["count"], 2);
}

TEST_F(BackendTest, ANewPasswordEndsTheAccountsOtherSessions)
{
    const Account ann = Register("ann@example.org");
    // Opens a second session beside the one from registering. After the change of password, the
    // session that asked for it has to live on and this one has to be refused.
    const QString other =
        AccountOf(Call("POST", "sessions", {{"email", "ann@example.org"}, {"password", "first secret"}})).token;
    ASSERT_EQ(Call("PATCH", ann.id, {{"oldPassword", "first secret"}, {"password", "second secret"}}, ann.token).status,
              204);

    EXPECT_EQ(Call("GET", "sessions/" + ann.id, {}, ann.token).status, 200);
    EXPECT_EQ(Call("GET", "sessions/" + ann.id, {}, other).status, 401);
    EXPECT_EQ(Call("POST", "sessions", {{"email", "ann@example.org"}, {"password", "second secret"}}).status, 201);
}

// A chunked request never announces its length, so the backend can only apply the limit by
// counting the bytes as they arrive.
TEST_F(BackendTest, RefusesABodyOverTheLimitHoweverItIsFramed)
{
    const Account ann = Register("ann@example.org");
    const QString learner = AddLearner(ann, "Kit");

    const RawConnection connection{Port()};
    ASSERT_TRUE(connection.Send("PATCH /api/v1/users/" + learner.toUtf8() +
                                ".json HTTP/1.1\r\nHost: localhost\r\nAuthorization: Bearer " + ann.token.toUtf8() +
                                "\r\nContent-Type: application/vnd.api+json\r\nTransfer-Encoding: chunked\r\n\r\n"));
    const QByteArray start = R"({"data":{"attributes":{"name":")";
    // A chunk is its size in hexadecimal, a line break, the data and another line break. The 31
    // bytes of the start are announced as 1f, and the 65536 bytes of each later chunk as 10000.
    connection.Send(QByteArray::number(start.size(), 16) + "\r\n" + start + "\r\n");
    const QByteArray chunk = QByteArray::number(64 << 10, 16) + "\r\n" + QByteArray(64 << 10, 'x') + "\r\n";
    // Forty megabytes, unless the backend answers first.
    for (int sent = 0; sent < 640 && !connection.HasAnswered() && connection.Send(chunk); ++sent) {
    }
    EXPECT_TRUE(connection.Answer(12).startsWith("HTTP/1.1 413"));

    const Reply profiles = Call("GET", ann.id + "/profiles", {}, ann.token);
    EXPECT_EQ(profiles["data"][0]["attributes"]["name"], "Kit");
    // The reply would be far larger than this if any good part of the oversized name had been
    // stored.
    EXPECT_LT(profiles.body.size(), 4096);
}

TEST_F(BackendTest, RefusesAHeadOverItsLimitOrALengthGivenTwice)
{
    struct Case {
        QByteArray request;
        QByteArray statusLine;
    };
    // The first case has 200,000 lines of 6 bytes, so its head comes to about 1.2 million bytes
    // although no line is long. The second puts the excess into the request line instead.
    const std::vector<Case> cases{
        // Each line is short, but all of them would take a good deal of memory to keep.
        {"GET /_ping HTTP/1.1\r\nHost: localhost\r\n" + QByteArray{"X: y\r\n"}.repeated(200'000) + "\r\n",
         "HTTP/1.1 431"},
        {"GET /" + QByteArray(100'000, 'x') + " HTTP/1.1\r\nHost: localhost\r\n\r\n", "HTTP/1.1 431"},
        // A chunk's line or a trailer that never ends, which the parser waits to see whole.
        {"POST /api/v1/users/guests.json HTTP/1.1\r\nHost: localhost\r\nTransfer-Encoding: chunked\r\n\r\n1;" +
             QByteArray(1 << 20, 'x'),
         "HTTP/1.1 431"},
        {"POST /api/v1/users/guests.json HTTP/1.1\r\nHost: localhost\r\nTransfer-Encoding: chunked\r\n\r\n0\r\nX: " +
             QByteArray(1 << 20, 'x'),
         "HTTP/1.1 431"},
        {"POST /api/v1/users/guests.json HTTP/1.1\r\nHost: localhost\r\nContent-Length: 2\r\n"
         "Content-Length: 20\r\n\r\n{}",
         "HTTP/1.1 400"},
    };
    for (const Case& refused : cases) {
        const RawConnection connection{Port()};
        // The result is ignored on purpose: the backend may refuse and hang up while the request
        // is still being sent.
        connection.Send(refused.request);
        // Reads up to the hang-up and not just the status line, because the body is checked for an
        // error document as well.
        const QByteArray answer = connection.Answer();
        EXPECT_TRUE(answer.startsWith(refused.statusLine)) << answer.left(40).toStdString();
        EXPECT_TRUE(answer.contains(R"({"errors":[)")) << answer.left(200).toStdString();
    }
}

// If two readers disagree on where a head or a body ends, the rest of one request can pass for
// another. Such a request therefore has to be refused and not repaired, even when its repeated
// lengths agree, as in "2, 2".
TEST_F(BackendTest, RefusesAHeadThatCouldBeReadTwoWays)
{
    const QByteArray guests = "POST /api/v1/users/guests.json HTTP/1.1\r\nHost: localhost\r\n";
    const QByteArray ping = "GET /_ping HTTP/1.1\r\nHost: localhost\r\n\r\n";
    // The zero byte is appended as an array of its own, because inside a plain literal it would
    // end the text at that point.
    const std::vector<std::pair<QByteArray, QByteArray>> cases{
        {"GET /_ping HTTP/1.1\r\nHost: localhost\r\n\n" + QByteArray{"a:b\r\n"}.repeated(1000) + "\r\n", "400"},
        {"GET /_ping HTTP/1.1\r\nHost: localhost\r\nConnection: close\n\r\n", "400"},
        {"GET /_ping HTTP/1.1\r\nHost: localhost\r\nX-Folded: a\r\n b\r\n\r\n", "400"},
        {"GET /_ping HTTP/1.1\r\nHost : localhost\r\n\r\n", "400"},
        {"GET /_ping HTTP/1.1\r\nHost: localhost\r\nX-Value: a" + QByteArray(1, '\0') + "b\r\n\r\n", "400"},
        {"GET /_ping HTTP/1.1\r\nHost: localhost\r\nX-Value: a\rb\r\n\r\n", "400"},
        {"GET /_ping HTTP/1.1\r\n\r\n", "400"},
        {"GET /_ping HTTP/1.1\r\nHost: localhost\r\nHost: example.org\r\n\r\n", "400"},
        {guests + "Content-Length: 5\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n", "400"},
        {guests + "Transfer-Encoding: gzip, chunked\r\n\r\n0\r\n\r\n", "400"},
        {guests + "Transfer-Encoding: identity\r\n\r\n{}", "400"},
        {guests + "Content-Length: 2, 99\r\n\r\n{}", "400"},
        {guests + "Content-Length: 2, 2\r\n\r\n{}", "400"},
        {guests + "Content-Length: +2\r\n\r\n{}", "400"},
        {guests + "Content-Length: 2abc\r\n\r\n{}", "400"},
        {guests + "Content-Length: 0x2\r\n\r\n{}", "400"},
        // No last chunk, but a line that a lenient reader could take for one: what follows is no request.
        {guests + "Transfer-Encoding: chunked\r\n\r\n2\r\n{}\r\n 0\r\n\r\n" + ping, "400"},
        {guests + "Content-Encoding: deflate\r\nContent-Length: 2\r\n\r\n{}", "415"},
    };
    for (const auto& [request, status] : cases) {
        // Writes line breaks as visible \r and \n, since in many cases they are the only thing
        // wrong with the request.
        SCOPED_TRACE(QByteArray{request.left(140)}.replace("\r", "\\r").replace("\n", "\\n").toStdString());
        const RawConnection connection{Port()};
        connection.Send(request);
        const QByteArray answer = connection.Answer();
        EXPECT_TRUE(answer.startsWith("HTTP/1.1 " + status)) << answer.left(40).toStdString();
        EXPECT_TRUE(answer.contains(R"({"errors":[)")) << answer.left(200).toStdString();
        // Exactly one status line may come back. A second one would mean that what followed the
        // refused head or chunk had been answered as a request.
        EXPECT_EQ(answer.count("HTTP/1.1 "), 1);
    }
}

TEST_F(BackendTest, ReadsNoBodyForACallerWithoutAToken)
{
    const Account ann = Register("ann@example.org");
    const RawConnection connection{Port()};
    // Announces eight million bytes, sends none of them and has no Authorization header. A prompt
    // answer is therefore only possible if the backend decides from the head alone.
    ASSERT_TRUE(connection.Send("POST /api/v1/users/" + ann.id.toUtf8() +
                                "/profiles.json HTTP/1.1\r\nHost: localhost\r\nContent-Type: application/vnd.api+json"
                                "\r\nContent-Length: 8000000\r\n\r\n"));
    // The answer comes before the body, long before the pause that ends a slow request.
    EXPECT_TRUE(connection.HasAnswered(3'000));
    EXPECT_TRUE(connection.Answer(12).startsWith("HTTP/1.1 401"));
}

TEST_F(BackendTest, AGuestsUpgradeRacingItsDeletionFailsCleanly)
{
    // Which request wins depends on timing, so the race is run ten times. Each round uses a new
    // address, so that an upgrade that succeeded earlier cannot cause a refusal as taken.
    for (int round = 0; round < 10; ++round) {
        const QJsonObject upgrade{{"email", QString{"ann%1@example.org"}.arg(round)}, {"password", "first secret"}};
        const Account guest = AccountOf(Call("POST", "guests"));
        QNetworkRequest patch{QUrl{backend.Url() + "/api/v1/users/guests/" + guest.id + "/upgrade.json"}};
        QNetworkRequest remove{QUrl{backend.Url() + "/api/v1/users/" + guest.id + ".json"}};
        for (QNetworkRequest* request : {&patch, &remove}) {
            request->setHeader(QNetworkRequest::ContentTypeHeader, "application/vnd.api+json");
            request->setRawHeader("Authorization", "Bearer " + guest.token.toUtf8());
        }
        const std::unique_ptr<QNetworkReply> upgraded{network.sendCustomRequest(patch, "PATCH", Document(upgrade))};
        const std::unique_ptr<QNetworkReply> deleted{network.sendCustomRequest(remove, "DELETE", Document({}))};
        QEventLoop loop;
        for (QNetworkReply* reply : {upgraded.get(), deleted.get()}) {
            // Either reply may finish first, so each of them checks both, and the loop ends only
            // with the later one.
            QObject::connect(reply, &QNetworkReply::finished, &loop, [&] {
                if (upgraded->isFinished() && deleted->isFinished())
                    loop.quit();
            });
        }
        loop.exec();
        // Either order is fine and a refusal is too. Only a server error would show that the two
        // got in each other's way.
        for (QNetworkReply* reply : {upgraded.get(), deleted.get()})
            EXPECT_LT(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 500);
    }
}

TEST_F(BackendTest, TakesNothingLeftOfARequestForTheNextOne)
{
    // Each request is followed on its connection by what would be a request of its own.
    const QByteArray ping = "GET /_ping HTTP/1.1\r\nHost: localhost\r\n\r\n";
    const QByteArray guests = "POST /api/v1/users/guests.json HTTP/1.1\r\nHost: localhost\r\n";
    // Makes the ping the body of the request before it, with its 40 bytes announced as the length.
    // It has to be consumed or dropped as a body and must not get an answer of its own.
    const QByteArray pingAsBody = "Content-Length: " + QByteArray::number(ping.size()) + "\r\n\r\n" + ping;
    struct Case {
        QByteArray request;
        QByteArray statusLine;
        // One answer is the rule, since the text after the first request must not be answered.
        // Only the case with two whole requests expects two.
        qsizetype replies = 1;
    };
    const std::vector<Case> cases{
        {"GET /_ping HTTP/1.1\r\nX-Padding: " + QByteArray(20'000, 'x') + "\r\nAccept: */*\r\n\r\n" + ping,
         "HTTP/1.1 431"},
        {"PROPFIND /_ping HTTP/1.1\r\nHost: localhost\r\n\r\n" + ping, "HTTP/1.1 405"},
        {guests + "Content-Type: application/vnd.api+json; ext=bulk\r\n" + pingAsBody, "HTTP/1.1 415"},
        {guests + "Transfer-Encoding: chunked\r\n\r\nzz\r\n" + ping, "HTTP/1.1 400"},
        {"GET /_ping HTTP/1.1\r\nHost: localhost\r\n" + pingAsBody, "HTTP/1.1 200"},
        {"GET /nowhere HTTP/1.1\r\nHost: localhost\r\nConnection: close\r\n\r\n" + ping, "HTTP/1.1 404"},
        // Whole requests keep their connection.
        {ping + "GET /_ping HTTP/1.1\r\nHost: localhost\r\nConnection: close\r\n\r\n", "HTTP/1.1 200", 2},
    };
    for (const Case& sent : cases) {
        const RawConnection connection{Port()};
        connection.Send(sent.request);
        // Waits for the backend to hang up, so that a late second answer would be counted too. The
        // case with two requests ends in "Connection: close" for this reason; otherwise the test
        // would sit through ten seconds of silence.
        const QByteArray answer = connection.Answer();
        EXPECT_TRUE(answer.startsWith(sent.statusLine)) << answer.left(40).toStdString();
        EXPECT_EQ(answer.count("HTTP/1.1 "), sent.replies) << answer.left(400).toStdString();
    }
}

TEST_F(BackendTest, SlowClientsHoldUpNobodyElse)
{
    constexpr int SLOW_CLIENTS = 40;
    std::vector<std::unique_ptr<RawConnection>> slow;
    for (int client = 0; client < SLOW_CLIENTS; ++client) {
        slow.push_back(std::make_unique<RawConnection>(Port()));
        // The blank line that ends a head is left out, so the backend has to go on waiting for the
        // rest of each request.
        ASSERT_TRUE(slow.back()->Send("GET /_ping HTTP/1.1\r\nHost: localhost\r\n"));
    }

    // Generous for a loaded machine, and well short of the time the slow ones are given.
    network.setTransferTimeout(3'000);
    EXPECT_EQ(Fetch("GET", "/_ping").body, "ok");
    // Zero turns the time limit off again for later requests.
    network.setTransferTimeout(0);
    for (const auto& client : slow)
        EXPECT_FALSE(client->HasAnswered()) << "the slow clients are still connected";

    // However many loopback addresses they come from, only so many connections are open at once, and
    // the one past them is told so at once.
    QByteArray answer;
    for (int extra = 0; extra < 300 && !answer.startsWith("HTTP/1.1 503"); ++extra) {
        slow.push_back(
            std::make_unique<RawConnection>(Port(), QString{"127.0.%1.%2"}.arg(extra / 200).arg(1 + extra % 200)));
        slow.back()->Send("GET /_ping HTTP/1.1\r\nHost: localhost\r\n");
        // The first 200 are only glanced at, which keeps the loop quick. Later ones get 50
        // milliseconds, so that a refusal has time to arrive before the next connection is opened.
        if (slow.back()->HasAnswered(extra < 200 ? 0 : 50))
            answer = slow.back()->Answer(12);
    }
    EXPECT_TRUE(answer.startsWith("HTTP/1.1 503")) << answer.toStdString();
}

TEST_F(BackendTest, AnAccountsDataNeedsItsOwnLiveToken)
{
    const Account ann = Register("ann@example.org");
    const QString learner = AddLearner(ann, "Kit");
    const Account stranger = AccountOf(Call("POST", "guests"));

    // Each route is tried without a token, which gives 401, and with a stranger's valid token,
    // which gives 403. The deletions can stand in the middle because both attempts must fail and
    // leave the account to the rows after them.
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
    // Puts the stranger's id in front of Ann's learner: from "1/profiles/4" and stranger 2 comes
    // "2/profiles/4". The account in the path then matches the token, so the backend has to check
    // who owns the learner as well.
    const QString underOwnId = stranger.id + learner.mid(ann.id.size());
    EXPECT_EQ(Call("DELETE", underOwnId, {}, stranger.token).status, 403);

    // Comes last because it ends the session that Ann's token belongs to, after which the same
    // token must give 401.
    EXPECT_EQ(Call("DELETE", "sessions/" + ann.id, {}, ann.token).status, 204);
    EXPECT_EQ(Call("GET", "sessions/" + ann.id, {}, ann.token).status, 401);
}

TEST_F(BackendTest, DataOutlastsARestartAndHoldsNoSecret)
{
    const Account ann = Register("ann@example.org");
    // The quote and the SQL after it have to be stored as plain text and come back unchanged
    // below.
    const QString learner = AddLearner(ann, "Zoë'); DROP TABLE profiles;--");
    const QJsonObject miss{{"identifier", "abc_1"}, {"word", "cat"}, {"count", 1}};
    Call("POST", learner + "/incorrect_words", miss, ann.token);
    // The same miss sent twice has to give one entry with the count 1 + 1 = 2, which is checked
    // after the restart.
    Call("POST", learner + "/incorrect_words", miss, ann.token);
    EXPECT_EQ(Call("POST", "passwords", {{"email", "ann@example.org"}}).status, 204);
    // An unknown address gets the same answer as a known one. The difference shows only in the
    // mail folder, where a single file is expected below.
    EXPECT_EQ(Call("POST", "passwords", {{"email", "nobody@example.org"}}).status, 204);

    backend.GoOffline();
    EXPECT_EQ(Fetch("GET", "/_ping").status, 0);
    backend.GoOnline();

    // Uses the token from before the restart, so sessions have to survive it as well as the
    // learners.
    const Reply profiles = Call("GET", ann.id + "/profiles", {}, ann.token);
    const QJsonValue attributes = profiles["data"][0]["attributes"];
    EXPECT_EQ(attributes["name"], "Zoë'); DROP TABLE profiles;--");
    EXPECT_EQ(attributes["gameRoomVisible"], true);
    EXPECT_EQ(profiles["included"].toArray().size(), 1);
    EXPECT_EQ(profiles["included"][0]["attributes"]["count"], 2);
    EXPECT_FALSE(Call("GET", "sessions/" + ann.id, {}, ann.token).body.contains("password"));
    EXPECT_EQ(QDir{backend.DataFolder() + "/mail"}.entryList(QDir::Files).size(), 1);

    // Goes through every file of the data folder, the mails included, and looks for the token and
    // the password in plain text.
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
    // The password has an ampersand, a space and a plus, which a form has to send as %26, + and
    // %2B. Signing in works only if the backend decodes all three correctly.
    const int id = backend.AddSchoolUser("class2.kit", "p&ss word+1", "Kit");

    for (const QString page : {"/auth/clever", "/auth/google_oauth2"}) {
        EXPECT_TRUE(Fetch("GET", page + "?origin=zeb").body.contains("<form"));
        EXPECT_EQ(Fetch("GET", page + "?origin=https").status, 400);
        EXPECT_EQ(Fetch("POST", page + "?origin=https", "x").status, 400);
    }

    // Signed in only by its own page's form, with the credentials in the body.
    const QByteArray credentials = "username=class2.kit&password=p%26ss+word%2B1";
    // Written by hand so that the Origin and Sec-Fetch-Site headers arrive exactly as given. Each
    // header passed in has to end with its own line break, as the next one follows directly.
    const auto post = [&](const QByteArray& query, const QByteArray& header, const QByteArray& body) {
        const RawConnection connection{Port()};
        connection.Send("POST /auth/clever?origin=zeb" + query + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" + header +
                        "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
                        QByteArray::number(body.size()) + "\r\n\r\n" + body);
        return connection.Answer();
    };
    EXPECT_TRUE(post("", "Origin: http://127.0.0.1\r\nSec-Fetch-Site: same-origin\r\n", credentials)
                    .contains("Location: zeb://login/success"));
    EXPECT_TRUE(post("", "Origin: https://example.org\r\n", credentials).startsWith("HTTP/1.1 403"));
    EXPECT_TRUE(post("", "Sec-Fetch-Site: cross-site\r\n", credentials).startsWith("HTTP/1.1 403"));
    // The credentials are right but stand in the query, with an empty body, so they must not be
    // accepted.
    EXPECT_TRUE(post('&' + credentials, "", "").startsWith("HTTP/1.1 400"));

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
    // Closing writes out the buffered bytes, so the backend finds the whole file when it is asked
    // for it.
    bundle.close();

    EXPECT_EQ(Fetch("GET", "/bundles/common.rcc").body, "qres");
    EXPECT_EQ(Fetch("GET", "/bundles/missing.rcc").status, 404);
    // The encoded zero byte must not cut the name short, or this would serve common.rcc.
    EXPECT_EQ(Fetch("GET", "/bundles/common.rcc%00.html").status, 404);
    const RawConnection forger{Port()};
    // Decoded, the path would hold a line break and an escape character. The log has to keep them
    // encoded, so that one request stays one line and cannot imitate a second entry.
    forger.Send("GET /bundles/x%0AGET%20/forged%20200%1B[31m HTTP/1.1\r\nHost: localhost\r\n\r\n");
    // Waits for the answer, so that the request has been dealt with before the log is read.
    forger.Answer(12);
    EXPECT_EQ(backend.Requests("forged"), QStringList{"GET /bundles/x%0AGET%20/forged%20200%1B[31m 404"});

    // One range at most; a header that asks for more gets the file once.
    const Reply part = Fetch("GET", "/bundles/common.rcc", {}, {}, {{"Range", "bytes=1-2"}});
    EXPECT_EQ(part.status, 206);
    // Both ends of a range count from 0 and are included, so bytes 1 to 2 of "qres" are "re".
    EXPECT_EQ(part.body, "re");
    // Asks for the whole file 1001 times in one header, which must not make the reply 1001 times
    // as long.
    const Reply many =
        Fetch("GET", "/bundles/common.rcc", {}, {}, {{"Range", "bytes=0-" + QByteArray{",0-"}.repeated(1000)}});
    EXPECT_EQ(many.status, 200);
    EXPECT_EQ(many.body, "qres");
    // The file has four bytes, so a range that starts at byte 9 has nothing to give.
    EXPECT_EQ(Fetch("GET", "/bundles/common.rcc", {}, {}, {{"Range", "bytes=9-"}}).Refusal(),
              "416 range_not_satisfiable");
    const Reply setting = Fetch("GET", "/api/v1/settings/zel-available.json", {}, {}, {{"Range", "bytes=0-9"}});
    EXPECT_EQ(setting.status, 200);
    EXPECT_TRUE(setting["data"].isObject());
    // With %2F read as a slash, the name climbs out of the bundle folder and into the data folder,
    // so it has to count as not found.
    EXPECT_EQ(Fetch("GET", "/bundles/..%2F" + QDir{backend.DataFolder()}.dirName() + "%2Fbackend.sqlite").status, 404);
}

TEST_F(BackendTest, PicksAFreePortAndRefusesATakenOne)
{
    const QTemporaryDir data;
    QProcess second;
    // Uses the port that the fixture's backend already holds, so the second program has to give up
    // by itself with exit code 1.
    second.start(QUILLBY_BACKEND_PROGRAM, {"serve", "--data", data.path(), "--port", backend.Url().section(':', -1)});
    ASSERT_TRUE(second.waitForFinished());
    EXPECT_EQ(second.exitCode(), 1);

    // Port 0 asks the system for any free port. The number really in use can only be learned from
    // the line that the program prints.
    second.start(QUILLBY_BACKEND_PROGRAM, {"serve", "--data", data.path(), "--port", "0"});
    ASSERT_TRUE(second.waitForReadyRead());
    const QString line = second.readLine();
    EXPECT_TRUE(line.startsWith("Listening on http://127.0.0.1:"));
    EXPECT_GT(line.section(':', -1).toInt(), 0);
    // This one would go on serving, so it is stopped and waited for before its QProcess and then
    // its data folder are destroyed.
    second.kill();
    second.waitForFinished();
}

} // namespace
} // namespace Quillby
