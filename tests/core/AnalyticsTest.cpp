/*
 * Drives AnalyticsClient through start-up, events, logins and logouts, then reads back from
 * ServiceLog what the engagement and attribution services were told. Clients in one test write to
 * the same logs, so the checks skip the start-up entries with mid and compare the rest in order.
 */
#include "core/analytics/AnalyticsClient.h"
#include "engine/base/Errors.h"
#include "engine/device/ServiceLog.h"
#include "learners/account/User.h"
#include "support/Driver.h"
#include "support/LogRecorder.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

namespace Quillby {
namespace {

using Events = AnalyticsClient::Events;

/// What a service was told, as "action" or "action name".
QStringList Calls(const QString& service)
{
    QStringList calls;
    // Calls without a name leave a trailing space, which trimmed removes: "login " becomes
    // "login".
    for (const QJsonObject& entry : ServiceLog::Read(service))
        calls << (entry["action"].toString() + ' ' + entry["details"]["name"].toString()).trimmed();
    return calls;
}

QJsonValue LastDetails(const QString& service)
{
    // The service must have been told something already, since last needs a list that is not
    // empty.
    return ServiceLog::Read(service).last()["details"];
}

TEST(Analytics, EachServiceGetsItsOwnEventsAndTheWelcomeComesOnce)
{
    AnalyticsClient firstLaunch;
    Driver::Await(firstLaunch.InitializeAsync(), 1);
    AnalyticsClient client;
    Driver::Await(client.InitializeAsync(), 1);
    client.LogEvent(Events::AppLaunch);
    client.LogEvent(Events::ClickedNo);
    client.LogEvent(Events::EarnedReward, {{"UnlockRequirement", 3}, {"Identifier", {}}, {"", "dropped"}});

    // The welcome follows the first start only. AppLaunch reaches neither service, and ClickedNo
    // reaches engagement alone.
    EXPECT_EQ(Calls("engagement"), (QStringList{"initialize", "event ShowNudgelyWelcome", "initialize",
                                                "event ClickedNo", "event EarnedReward"}));
    EXPECT_EQ(Calls("attribution").mid(3), (QStringList{"initialize", "customer", "start", "event EarnedReward"}));
    EXPECT_EQ(LastDetails("engagement")["parameters"]["UnlockRequirement"], 3);
    // Attribution gets its parameters as text: 3 becomes "3" and a null becomes an empty string,
    // while the entry with no key is dropped.
    EXPECT_EQ(LastDetails("attribution")["parameters"], (QJsonObject{{"UnlockRequirement", "3"}, {"Identifier", ""}}));
}

TEST(Analytics, TheServicesHearOnlyOfRealChangesToTheUser)
{
    AnalyticsClient client;
    Driver::Await(client.InitializeAsync(), 1);
    EXPECT_THROW(client.HandleLogin(nullptr), ArgumentException);

    const LogRecorder log;
    User user;
    user.legacyId = "u1";
    client.HandleLogin(&user);
    client.HandleLogin(&user);
    user.email = "a@example.com";
    client.HandleLogin(&user);
    client.HandleLogout();
    client.HandleLogin(&user);

    // The repeated login adds nothing, the new address makes a profile update, and logging out
    // makes the same user count as new again.
    EXPECT_EQ(Calls("engagement").mid(2), (QStringList{"login", "profile", "login"}));
    EXPECT_EQ(Calls("attribution").mid(3), (QStringList{"data", "data", "data"}));
    EXPECT_EQ(LastDetails("attribution"), (QJsonObject{{"Identity", "u1"}, {"Email", "a@example.com"}}));
    // The services hear of the address; the app's own log, which the debug menu can mail, does not.
    EXPECT_TRUE(log.Contains("UpdateProfileProperty: key = Email"));
    EXPECT_FALSE(log.Contains("a@example.com"));
}

} // namespace
} // namespace Quillby
