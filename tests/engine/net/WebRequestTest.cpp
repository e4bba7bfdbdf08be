/*
 * Sends requests to a scripted local server and checks what the caller is told and what went over
 * the wire. Tests lay out the replies, build a request with Request, and run it to its end with
 * Complete, which also checks the bookkeeping of pending work. The server's list of received
 * requests then shows headers, methods and bodies as they arrived. A failed transfer is expected
 * to have status 0, and an HTTP error to keep the status and body it came with.
 */
#include "engine/net/WebRequest.h"

#include "support/ScriptedServer.h"

#include <gtest/gtest.h>

namespace Quillby {
namespace {

using namespace std::chrono_literals;

struct WebRequestTest : testing::Test {
    std::shared_ptr<WebRequest> Request(const QString& path, const QByteArray& method = "GET") const
    {
        return WebRequest::Create(method, QUrl(server.Url(path)));
    }

    static void Complete(const std::shared_ptr<WebRequest>& request)
    {
        const Task<> transfer = request->Send();
        // Even a request that cannot be sent must not finish inside Send, so callers meet the same
        // order of events in each case.
        EXPECT_FALSE(transfer.IsDone());
        ASSERT_TRUE(ScriptedServer::RunUntil([&] { return transfer.IsDone(); }));
        EXPECT_FALSE(PendingWork::Any());
    }

    ScriptedServer server;
};

TEST_F(WebRequestTest, AnErrorStatusKeepsItsBody)
{
    // A 401 comes bare and with two kinds of challenge. None may be swallowed or answered on the
    // way: the caller gets status and body as for the other codes.
    for (const auto& [status, headers] : {std::pair(400, ""),
                                          {401, ""},
                                          {401, "WWW-Authenticate: Bearer\r\n"},
                                          {401, "WWW-Authenticate: Basic realm=\"x\"\r\n"},
                                          {422, ""},
                                          {503, ""}}) {
        SCOPED_TRACE(testing::Message() << status << headers);
        server.Reply("/user", status, "why", headers);
        const auto request = Request("/user", "DELETE");
        request->SetBody("{}", "application/json");
        Complete(request);

        EXPECT_TRUE(request->IsHttpError());
        EXPECT_EQ(request->StatusCode(), status);
        EXPECT_EQ(request->Body(), "why");
        EXPECT_EQ(server.requests.last().body, "{}");
    }
}

TEST_F(WebRequestTest, WhatLeavesNoUsableReplyIsANetworkErrorWithoutStatus)
{
    // Promises ten bytes and brings four. One path closes the connection there, the other leaves
    // it open until the stall limit ends it.
    const QByteArray halfReply = "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nhalf";
    server.ReplyRaw("/cut", halfReply, true);
    server.ReplyRaw("/stalls", halfReply, false);
    server.Redirect("/circle", 302, "/circle");
    server.Redirect("/file", 302, "file:///etc/passwd");

    for (const char* path : {"/cut", "/stalls", "/silent", "/circle", "/file"}) {
        SCOPED_TRACE(path);
        const auto request = Request(path);
        request->SetStallLimit(200ms);
        // Ends the circle, which would otherwise lead back to itself for good. The limits are
        // small to keep the waits short.
        request->SetRedirectLimit(3);
        Complete(request);

        EXPECT_TRUE(request->IsNetworkError());
        // The halves did bring a 200, yet it must not be reported, nor the bytes that arrived,
        // since the reply never became whole.
        EXPECT_EQ(request->StatusCode(), 0);
        EXPECT_FALSE(request->Error().isEmpty());
        EXPECT_TRUE(request->Body().isEmpty());
    }
}

TEST_F(WebRequestTest, AuthorizationFollowsARedirectOnlyWithinItsOrigin)
{
    ScriptedServer elsewhere;
    server.Redirect("/a", 307, "/b");
    // The second server listens at an address of its own, which makes this hop leave the origin.
    server.Redirect("/b", 302, elsewhere.Url("/c"));
    elsewhere.Reply("/c", 200, "arrived");

    const auto request = Request("/a", "POST");
    request->SetHeader("authorization", "Bearer secret");
    request->SetBody("form", "text/plain");
    Complete(request);

    EXPECT_EQ(request->Body(), "arrived");
    // The second request here is /b, reached by the 307, which keeps the method and the body. The
    // 302 after it turns the POST into a GET.
    EXPECT_EQ(server.requests.at(1).headers.value("authorization"), "Bearer secret");
    EXPECT_EQ(server.requests.at(1).body, "form");
    EXPECT_FALSE(elsewhere.requests.at(0).headers.contains("authorization"));
    EXPECT_EQ(elsewhere.requests.at(0).method, "GET");
}

TEST_F(WebRequestTest, AHeaderWithAControlCharacterNeverLeaves)
{
    const auto request = Request("/");
    // Sent as it stands, this value would end its line and start a second header. The request has
    // to fail before anything reaches the server, and without putting the value into the error
    // text.
    request->SetHeader("Authorization", "Bearer secret\r\nX-Admin: 1");
    Complete(request);

    EXPECT_TRUE(request->IsNetworkError());
    EXPECT_FALSE(request->Error().contains("secret"));
    EXPECT_TRUE(server.requests.isEmpty());
}

TEST_F(WebRequestTest, ASinkGetsOnlyASuccessfulBodyAndCanFailTheTransfer)
{
    const QByteArray bundle(1 << 20, 'b');
    server.Redirect("/moved", 301, "/bundle");
    server.Reply("/bundle", 200, bundle);
    server.Reply("/missing", 404, "not here");

    const auto download = [this](const QString& path, bool diskHasRoom) {
        QByteArray stored;
        const auto request = Request(path);
        request->SetSink([&](const QByteArray& chunk) {
            // While chunks come in, the transfer has to count as pending.
            EXPECT_TRUE(PendingWork::Any());
            stored += chunk;
            // Returning false gives the transfer up, which the last case below sees as status 0.
            return diskHasRoom;
        });
        Complete(request);
        return std::pair(request->StatusCode(), stored);
    };

    // Follows the redirect first, so the stored bytes must be the 1,048,576 of the bundle and
    // nothing from the reply that moved it.
    EXPECT_TRUE(download("/moved", true) == std::pair(200, bundle));
    EXPECT_EQ(download("/missing", true), std::pair(404, QByteArray()));
    EXPECT_EQ(download("/bundle", false).first, 0);
}

} // namespace
} // namespace Quillby
