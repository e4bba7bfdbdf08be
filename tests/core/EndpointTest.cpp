/*
 * Checks how request addresses are built and what requests carry when they reach a server. The
 * first test changes the host through an environment variable and reads the result from a
 * completed address. The second sends three records through WebUtilities and HttpRequestExtensions
 * to a scripted server, then inspects the requests it recorded.
 */
#include "core/web/Endpoint.h"

#include "core/web/HttpRequestExtensions.h"
#include "core/web/WebDefines.h"
#include "core/web/WebUtilities.h"
#include "learners/account/Assignment.h"
#include "learners/account/Profile.h"
#include "learners/account/User.h"
#include "support/Driver.h"
#include "support/ScriptedServer.h"
#include "toolkit/http/Http.h"

#include <QJsonObject>

#include <gtest/gtest.h>

namespace Quillby {
namespace {

TEST(EndpointTest, AnotherHostIsTakenOnlyWhenSecretsAreSafeThere)
{
    // The variable is cleared first, so that builtIn holds the domain used when no other host is
    // set.
    qunsetenv("QUILLBY_API_HOST");
    const QString builtIn = WebDefines::Domain();
    // Any host is taken over https, but plain http only for the local machine. A name that merely
    // begins with the loopback address is another host, and localhost before an @ is user
    // information, so both fall back to the built-in domain.
    const std::vector<std::pair<QByteArray, QString>> cases{
        {"https://staging.example.org/", "https://staging.example.org"},
        {"http://127.0.0.1:8000", "http://127.0.0.1:8000"},
        {"http://localhost:8000", "http://localhost:8000"},
        {"http://[::1]:8000", "http://[::1]:8000"},
        {"http://staging.example.org", builtIn},
        {"http://127.0.0.1.example.org", builtIn},
        {"http://localhost@example.org", builtIn},
        {"", builtIn},
    };
    for (const auto& [host, expected] : cases) {
        qputenv("QUILLBY_API_HOST", host);
        EXPECT_EQ(Endpoint::CompleteAssignmentActivity(7, 3, 19),
                  expected + "/api/v1/users/7/profiles/3/assignment_activities/19.json")
            << host.constData();
    }
}

TEST(EndpointTest, BodiesGoAsDocumentsWithTheGlobalHeadersAndTheirContentType)
{
    EXPECT_EQ(Endpoint::Session(42), WebDefines::Domain() + "/api/v1/users/sessions/42.json");
    EXPECT_EQ(Endpoint::ChangePassword(), Endpoint::DeleteAccount());
    EXPECT_TRUE(Endpoint::ChangePassword().endsWith("/api/v1/users/{0}.json"));

    ScriptedServer server;
    server.Reply("/profile", 204);
    server.Reply("/user", 422);
    server.Reply("/item", 200);
    Http::SetSuperHeader("Authorization", "Bearer stored");
    Http::SetSuperHeader("ZEB-Client", "app");
    const auto profile = std::make_shared<Profile>();
    profile->gameRoomVisible = false;
    const auto patch = HttpRequestExtensions::SendAsync(WebUtilities::PatchJson(server.Url("/profile"), profile));
    // Both requests are under way before either is awaited, and they are awaited in the opposite
    // order, so each reply must find its own request.
    const auto remove =
        HttpRequestExtensions::SendAsync(WebUtilities::DeleteJson(server.Url("/user"), std::make_shared<User>()));
    EXPECT_EQ(Driver::Await(remove).statusCode, 422);
    EXPECT_EQ(Driver::Await(patch).statusCode, 204);
    Driver::Await(HttpRequestExtensions::SendAsync(
        WebUtilities::PutJson(server.Url("/item"), std::make_shared<AssignmentActivity>())));
    // These headers apply to every request in the process. They are removed before the first
    // ASSERT, which could leave the test early and pass them on to later tests.
    Http::RemoveSuperHeader("Authorization");
    Http::RemoveSuperHeader("ZEB-Client");

    ASSERT_EQ(server.requests.size(), 3);
    for (const ScriptedServer::Request& request : server.requests) {
        SCOPED_TRACE(request.method.constData());
        EXPECT_EQ(request.headers.value("authorization"), "Bearer stored");
        EXPECT_EQ(request.headers.value("zeb-client"), "app");
        EXPECT_EQ(request.headers.value("content-type") == "application/vnd.api+json", request.method != "PUT");
        EXPECT_FALSE(request.body.startsWith("\xEF\xBB\xBF"));
        EXPECT_TRUE(JsonApi::Parse(request.body)["data"].isObject());
    }
    // The PATCH was started first, so it is request 0. Its false flag must be written out, while
    // the name, which was never set, must be absent.
    const QJsonObject attributes =
        JsonApi::Parse(server.requests.at(0).body)["data"].toObject()["attributes"].toObject();
    EXPECT_EQ(attributes["gameRoomVisible"], false);
    EXPECT_FALSE(attributes.contains("name"));
}

} // namespace
} // namespace Quillby
