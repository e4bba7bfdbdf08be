/*
 * Cuts a run short while finished activities are still being uploaded, then checks that the next
 * launch brings device and server to the same three.
 */
#include "core/startup/Singleton.h"
#include "core/tasks/ProfileTasks.h"
#include "core/tasks/SessionTasks.h"
#include "learners/account/AccountManager.h"
#include "support/Journey.h"

namespace Quillby {
namespace {

using InterruptedUpload = Journey;

TEST_F(InterruptedUpload, ProgressThatOnlyTheDeviceHadOutlastsAKill)
{
    GivenSignedInFamily({{.name = "Mia"}});
    AccountManager& account = Singleton::Get().Account();

    // The app dies just after a session check, with the first of three uploads barely begun.
    EarlierRun([&] {
        Launch();
        for (const char* identifier : {"one", "two", "three"})
            ActiveLearner()->activities.push_back(std::make_shared<Activity>(identifier));
        // Saved before the session check, so the device holds all three whatever the uploads
        // manage.
        account.Save();
        ASSERT_TRUE(Driver::Await(ValidateSessionTask::Execute(account.UserStore().User())));
    });
    // Had all three been sent already, the second launch would have nothing to make up for.
    ASSERT_LT(backend.Requests("activities.json").size(), 3);

    Launch();
    Settle();

    const auto onServer = Driver::Await(GetProfilesTask::Execute(account.UserStore().User(), false));
    EXPECT_EQ(onServer.value().at(0)->activities.size(), 3);
    EXPECT_EQ(ActiveLearner()->activities.size(), 3);
}

} // namespace
} // namespace Quillby
