/*
 * Follows a learner's progress between memory, the profile file and the backend. The tests
 * complete items and log misses with the backend on or off, then restart or hand a login reply to
 * the account, which merges it with what the device holds and uploads the rest. Results are
 * compared across the copies, and the backend's request log shows that nothing is sent twice.
 */
#include "content/ContentManager.h"
#include "core/persistence/Persistence.h"
#include "engine/assets/Resources.h"
#include "learners/AccountFixture.h"

namespace Quillby {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ProgressSyncTest : public AccountFixture {
protected:
    void SetUp() override
    {
        AccountFixture::SetUp();
        SignUp();
    }

    void Miss(const QString& word, int unit = 1)
    {
        const auto miss = std::make_shared<IncorrectWord>();
        miss->identifier = "abc_1";
        miss->word = word;
        miss->unit = unit;
        Run(LogIncorrectWordTask::Execute(miss));
    }

    static QStringList Misses(const std::shared_ptr<Profile>& profile)
    {
        QStringList misses;
        for (const auto& miss : profile->incorrectWords)
            misses << Format("{} {}", miss->word, miss->count);
        return misses;
    }

    // Reads through a store of its own, so it sees what was written to disk and not what the
    // account holds in memory.
    static std::shared_ptr<Profile> LearnerInFile()
    {
        ProfileStore store;
        Driver::Await(store.Load());
        return store.Profiles()[0];
    }
};

TEST_F(ProgressSyncTest, OfflineProgressReachesTheServerOnceAtTheNextStart)
{
    Complete("abc_1");
    Miss("hen");
    backend.GoOffline();
    Complete("abc_2");
    Complete("abc_3");
    Miss("cat");
    Miss("dog");
    Miss("dog");
    EXPECT_TRUE(IsScreenFree());
    // Still offline, so the progress expected next can only come from the device.
    Restart();
    EXPECT_THAT(Completed(Learner()), ElementsAre("abc_1", "abc_2", "abc_3"));

    backend.GoOnline();
    Restart();
    // Taken before the second restart, which is there to show that records already uploaded are
    // not sent again.
    const auto afterUploads = LearnerInFile();
    Restart();

    for (const auto& copy : {afterUploads, Learner(), LearnerOnServer()}) {
        EXPECT_THAT(Completed(copy), ElementsAre("abc_1", "abc_2", "abc_3"));
        EXPECT_THAT(Misses(copy), ElementsAre("hen 1", "cat 1", "dog 3"));
    }
    // One request for abc_1 while online, then one each for abc_2 and abc_3. The misses also make
    // three, as both misses of "dog" go up as one record.
    EXPECT_EQ(backend.Requests("activities.json").size(), 3);
    EXPECT_EQ(backend.Requests("incorrect_words.json").size(), 3);
    EXPECT_TRUE(IsScreenFree());
}

TEST_F(ProgressSyncTest, UnsentRecordsAreInTheFileBeforeAnyUploadEnds)
{
    const auto fromServer = LearnerOnServer();
    backend.GoOffline();
    Complete("abc_1");
    Complete("abc_2");
    Miss("cat");
    ASSERT_TRUE(IsScreenFree());

    // The reply was fetched before anything was completed, so the unsent records survive only if
    // the login merges them in from the device.
    account.HandleLogin(account.UserStore().User(), {fromServer});
    EXPECT_TRUE(screen->IsReachable()) << "the uploads covered the screen";

    // Read straight from the path, without awaiting a store's load, to catch the file as the login
    // left it. The second read, after time has passed, shows that the failed uploads removed
    // nothing.
    const auto saved = Persistence::Load<std::shared_ptr<Profile>>(AccountDefines::Persist::GetProfilePath(0));
    Driver::Advance(1);
    for (const auto& copy : {saved, LearnerInFile()}) {
        EXPECT_THAT(Completed(copy), ElementsAre("abc_1", "abc_2"));
        EXPECT_THAT(Misses(copy), ElementsAre("cat 1"));
    }
}

TEST_F(ProgressSyncTest, OnlyTheSameLearnersProgressIsMerged)
{
    struct Case {
        const char* what;
        std::function<void(Profile&)> change;
        bool isMerged;
    };
    // The same id, or the same name and time of creation, makes two copies the same learner. A
    // name alone does not, and a differing reset time keeps the device's older progress out.
    const std::vector<Case> cases{
        {"renamed", [](Profile& copy) { copy.name = "Kitty"; }, true},
        {"same name and birth, other id", [](Profile& copy) { copy.id += 100; }, true},
        {"namesake", [](Profile& copy) { copy.id += 100, copy.createdAt = DateTime::Now(); }, false},
        {"reset since", [](Profile& copy) { copy.resetAt = DateTime::Now(); }, false},
    };
    const auto fromServer = LearnerOnServer();
    backend.GoOffline();

    for (const Case& previous : cases) {
        const auto onDevice = std::make_shared<Profile>(*fromServer);
        onDevice->activities = {std::make_shared<Activity>("abc_1")};
        previous.change(*onDevice);
        // The other learner stands first, so a match by position in the list would fail.
        account.ProfileStore().ReplaceProfiles({NewLearner("Other"), onDevice});

        account.HandleLogin(account.UserStore().User(), {std::make_shared<Profile>(*fromServer)});

        EXPECT_EQ(Learner()->activities.size(), previous.isMerged ? 1 : 0) << previous.what;
    }
    Driver::Advance(1);
}

TEST_F(ProgressSyncTest, TheThreeMostRecentlyActiveLearnersAreKept)
{
    RecordList<Profile> reply;
    // "B3" makes a learner named B, last updated on the third of the month.
    for (const QString nameAndDay : {"A1", "B3", "C2", "D3", "E4"}) {
        reply.push_back(NewLearner(nameAndDay.left(1)));
        reply.back()->updatedAt = DateTime::Parse("2024-05-0" + nameAndDay.right(1) + "T00:00:00Z").value();
    }

    account.HandleLogin(account.UserStore().User(), reply);

    // E4 is the latest. B3 and D3 tie and keep the order of the reply, and C2 and A1 are dropped.
    EXPECT_THAT(account.ProfileStore().Profiles(), ElementsAre(reply[4], reply[1], reply[3]));
}

TEST_F(ProgressSyncTest, WhatIsLearnedOfflineAfterAResetIsKept)
{
    Complete("abc_1");
    Learner()->activities.clear();
    ASSERT_TRUE(Run(ResetProfileProgressTask::Execute(Learner())));
    backend.GoOffline();
    Complete("abc_2");

    backend.GoOnline();
    // The merge needs the device and the backend to agree on the time of the reset; otherwise
    // abc_2 would be dropped like progress from before it.
    Restart();

    EXPECT_THAT(Completed(LearnerOnServer()), ElementsAre("abc_2"));
}

TEST_F(ProgressSyncTest, UploadsStopWhenTheUserSignsOut)
{
    const auto fromServer = LearnerOnServer();
    // Added to the list directly, not through a task, so that all three are still unsent when the
    // login comes.
    for (const char* identifier : {"abc_1", "abc_2", "abc_3"})
        Learner()->activities.push_back(std::make_shared<Activity>(identifier));

    account.HandleLogin(account.UserStore().User(), {fromServer});
    account.HandleLogout();

    EXPECT_TRUE(IsScreenFree());
    // Uploads go one after another: the first was already out at the logout, and the other two
    // never follow.
    EXPECT_EQ(backend.Requests("activities.json").size(), 1);
    EXPECT_THAT(log.Problems(), IsEmpty());
    EXPECT_FALSE(LearnerInFile());
}

TEST_F(ProgressSyncTest, MissesAreCountedForTheLearnerWhoMadeThem)
{
    Miss("cat");
    Miss("cat");
    Miss("dog");
    // Another unit makes another miss, so "cat" is listed twice, the second time after "dog".
    Miss("cat", 2);
    EXPECT_THAT(Misses(LearnerInFile()), ElementsAre("cat 4", "dog 1", "cat 3"));

    ASSERT_TRUE(Run(CreateProfileTask::Execute(NewLearner("Max"))));
    // Started while the first learner is active and finished after the switch to Max. The activity
    // must stay with the learner it was started for.
    const Task<> upload = AddProgressTask::Execute(std::make_shared<Activity>("abc_1"));
    account.ProfileStore().ActivateProfile(1);
    Run(upload);
    EXPECT_THAT(Completed(LearnerInFile()), ElementsAre("abc_1"));
    EXPECT_THAT(Completed(Learner()), IsEmpty());
}

TEST_F(ProgressSyncTest, UnlockingEverythingUploadsEachMissingItemOnce)
{
    const QTemporaryDir catalogue;
    DataFolder::Write(catalogue.filePath("Content/ContentDatabase.json"), "{}");
    DataFolder::Write(catalogue.filePath("Content/ActivityList.json"), R"({"identifiers": ["a1", "a2", "a1"]})");
    DataFolder::Write(catalogue.filePath("Content/VideoList.json"), R"({"identifiers": ["video"]})");
    DataFolder::Write(catalogue.filePath("Content/BookList.json"), R"({"identifiers": ["book"]})");
    Resources::AddFolder(catalogue.path());
    Run(Singleton::Get().Content().InitializeAsync());
    Complete("a2");

    Run(UnlockEverythingTask::Execute());

    EXPECT_THAT(Completed(LearnerOnServer()), ElementsAre("a2", "a1", "book", "video"));
    // Four requests: a2 from before, then a1, the book and the video. The repeated a1 and the
    // finished a2 add none.
    EXPECT_EQ(backend.Requests("activities.json").size(), 4);
}

} // namespace
} // namespace Quillby
