#include "core/web/Endpoint.h"

#include "core/web/WebDefines.h"

#include <gtest/gtest.h>

namespace Quillby {
namespace {

TEST(EndpointTest, AnotherHostIsTakenOnlyWhenSecretsAreSafeThere)
{
    qunsetenv("QUILLBY_API_HOST");
    const QString builtIn = WebDefines::Domain();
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

} // namespace
} // namespace Quillby
