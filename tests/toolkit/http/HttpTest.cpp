/*
 * Sends real requests to a small scripted server and checks both what the server received and
 * which callback the client ran. Watched attaches a recorder for success, error and network
 * failure and clears earlier results; Run also sends the request and waits until an outcome is
 * recorded. The last response is kept in the fixture, so it has to be read before the next run.
 * Super headers are shared by requests, so the test that sets one removes it again.
 */
#include "toolkit/http/Http.h"

#include "engine/base/Errors.h"
#include "support/ScriptedServer.h"
#include "toolkit/http/HttpUtils.h"

#include <gtest/gtest.h>

namespace Quillby {
namespace {

struct HttpTest : testing::Test {
    HttpRequestPtr Watched(const HttpRequestPtr& request)
    {
        const auto note = [this](const QString& outcome) {
            return [this, outcome](const HttpResponse& received) {
                outcomes.append(outcome);
                response = received;
            };
        };
        outcomes.clear();
        // Callbacks are added to those already attached, which is why "first" runs ahead of
        // "success" in the test below.
        return request->OnSuccess(note("success"))->OnError(note("error"))->OnNetworkError(note("network"));
    }

    QString Run(const HttpRequestPtr& request)
    {
        Watched(request)->Send();
        ScriptedServer::RunUntil([this] { return !outcomes.isEmpty(); });
        return outcomes.join(' ');
    }

    ScriptedServer server;
    QStringList outcomes;
    HttpResponse response;
};

TEST_F(HttpTest, ARequestEndsInExactlyOneOutcome)
{
    server.Reply("/here", 200, "caf\xC3\xA9", "X-Lesson: 3\r\n");
    server.Reply("/gone", 404);

    const auto first = [this](const HttpResponse&) { outcomes.append("first"); };
    EXPECT_EQ(Run(Http::Get(server.Url("/here"))->OnSuccess(first)), "first success");
    EXPECT_EQ(response.text, QString("café"));
    EXPECT_EQ(response.responseHeaders.value("X-Lesson"), "3");
    EXPECT_FALSE(response.error);

    // A 404 is an answer from the server, so it counts as an error and not as a network failure.
    EXPECT_EQ(Run(Http::Delete(server.Url("/gone"))), "error");
    EXPECT_EQ(response.statusCode, 404);
    EXPECT_FALSE(response.isSuccessful || response.text);

    // The temporary server is gone at the end of this statement, so nothing listens on its port
    // and the connection fails without a status code.
    const QString closedPort = ScriptedServer().Url("/");
    EXPECT_EQ(Run(Http::Get(closedPort)), "network");
    EXPECT_LT(response.statusCode, 1);
}

TEST_F(HttpTest, GlobalHeadersReachRequestsMadeAfterThem)
{
    server.Reply("/", 200);
    const auto sentToken = [this](const HttpRequestPtr& request) {
        Run(request);
        return server.requests.last().headers.value("authorization");
    };

    // Made before the header is set, so it goes out without it even though it is sent later.
    const HttpRequestPtr earlier = Http::Get(server.Url("/"));
    Http::SetSuperHeader("Authorization", "Bearer t");
    EXPECT_THROW(Http::SetSuperHeader("Authorization", ""), ArgumentException);

    EXPECT_EQ(sentToken(earlier), "");
    EXPECT_EQ(sentToken(Http::Get(server.Url("/"))), "Bearer t");
    // Dropping the super headers also removes the request's own value of the same name, so neither
    // "own" nor the token is sent.
    EXPECT_EQ(sentToken(Http::Get(server.Url("/"))->SetHeader("Authorization", "own")->RemoveSuperHeaders()), "");
    EXPECT_TRUE(Http::RemoveSuperHeader("Authorization"));
    EXPECT_FALSE(Http::RemoveSuperHeader("Authorization"));
}

TEST_F(HttpTest, BodiesArriveEncodedAsTheirKindRequires)
{
    server.Reply("/", 200);
    const QString url = server.Url("/");
    // These characters have a meaning of their own in a form body: & becomes %26, + becomes %2B,
    // and a space is sent as %20 rather than as a plus.
    const QMap<QString, QString> fields{{"x", "a&b c+"}, {"y", "2"}};
    const struct {
        HttpRequestPtr request;
        QByteArray method, contentType, body;
    } cases[] = {
        {Http::Post(url, fields), "POST", "application/x-www-form-urlencoded", "x=a%26b%20c%2B&y=2"},
        {Http::PostJson(url, QJsonObject{{"n", 1}}), "POST", "application/json", R"({"n":1})"},
        {Http::Put(url, QString("{}"))->SetHeader("Content-Type", "text/own"), "PUT", "text/own", "{}"},
        {Http::Post(url, QList<MultipartFormSection>{{"log", "text", "a.txt"}}), "POST",
         "multipart/form-data; boundary=", "name=\"log\"; filename=\"a.txt\"\r\n\r\ntext\r\n--"},
    };
    // The multipart boundary is not known in advance, so content type and body are compared in
    // part only.
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.contentType.constData());
        Run(expected.request);
        EXPECT_EQ(server.requests.last().method, expected.method);
        EXPECT_TRUE(server.requests.last().headers.value("content-type").startsWith(expected.contentType));
        EXPECT_TRUE(server.requests.last().body.contains(expected.body));
    }
    EXPECT_EQ(HttpUtils::ConstructUriWithParameters("a/b", fields), "a/b?x=a%26b%20c%2B&y=2");
}

TEST_F(HttpTest, ARequestInFlightReportsProgressAndSurvivesASecondSend)
{
    // Announces 8 bytes but sends 4, so the request stays in flight at a progress of 4 / 8 = 0.5
    // until the test writes the rest.
    server.ReplyRaw("/", "HTTP/1.1 200 OK\r\nContent-Length: 8\r\n\r\nhalf", false);
    QList<float> progress;
    const HttpRequestPtr request =
        Watched(Http::Get(server.Url("/")))->OnDownloadProgress([&](float value) { progress << value; })->Send();
    ASSERT_TRUE(ScriptedServer::RunUntil([&] { return !progress.isEmpty(); }));

    // A second send is refused with a different exception while the request runs than after it has
    // ended, and the refusal does not disturb the running one.
    EXPECT_THROW(request->Send(), ArgumentException);
    server.requests.last().socket->write("more");
    ASSERT_TRUE(ScriptedServer::RunUntil([this] { return !outcomes.isEmpty(); }));

    EXPECT_EQ(progress, QList{0.5F});
    EXPECT_EQ(response.text, QString("halfmore"));
    EXPECT_THROW(request->Send(), InvalidOperationException);
}

TEST_F(HttpTest, AnAbortedRequestSaysNothing)
{
    server.Reply("/", 200);
    Watched(Http::Get(server.Url("/")))->Send()->Abort();
    // This run keeps the event loop going long enough for the aborted request to speak up; if it
    // did, its outcome would stand beside "success".
    EXPECT_EQ(Run(Http::Get(server.Url("/"))), "success");
}

} // namespace
} // namespace Quillby
