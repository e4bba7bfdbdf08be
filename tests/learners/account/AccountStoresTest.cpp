/*
 * Checks that learners, the user and the session token survive restarts, interruptions and damaged
 * files. The stores save to the data folder as they change, and a restart is played by loading a
 * new store from the same files. Slots are written as short strings, so "A-C" is a learner in the
 * first and third slot with the second empty. Interruptions are staged by putting a folder where a
 * store expects a file, and the Authorization header is global, so tests that load a token remove
 * it again.
 */
#include "core/persistence/Persistence.h"
#include "engine/device/CredentialStorage.h"
#include "engine/device/DataFolder.h"
#include "engine/device/Preferences.h"
#include "learners/account/AccountManager.h"
#include "support/Driver.h"
#include "support/LogRecorder.h"
#include "toolkit/http/Http.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace Quillby {
namespace {

using AccountDefines::Persist::GetProfilePath;
using AccountDefines::Persist::USER_PATH;

/// One letter a slot: the learner's name, or "-" for an empty one.
ProfileStore StoreOf(const QString& slots)
{
    // Each SetProfile also saves its file, so building a store sets up both the memory and the
    // disk for the next start.
    ProfileStore store;
    for (int index = 0; index < slots.size(); ++index) {
        if (slots[index] == '-')
            continue;
        const auto profile = std::make_shared<Profile>();
        profile->name = slots[index];
        store.SetProfile(index, profile);
    }
    return store;
}

QString SlotsOf(const ProfileStore& store)
{
    QString slots;
    for (const auto& profile : store.Profiles())
        slots += profile ? profile->name : "-";
    return slots;
}

QString SlotsAtNextStart()
{
    // Nothing is shared with the store under test except the files, so this shows what was really
    // saved.
    ProfileStore store;
    Driver::Await(store.Load());
    return SlotsOf(store);
}

TEST(ProfileStoreTest, RemovingALearnerClosesTheGapAndFollowsTheActiveOne)
{
    struct Case {
        QString before;
        int active;
        int removed;
        QString after;
        QString activeAfter;
    };
    // An active learner who stays is followed to the new slot: with C active in "ABC", removing A
    // leaves C active in slot 1. When the active learner is the one removed, the first takes over.
    for (const Case& removal : std::vector<Case>{{"ABC", 2, 0, "BC-", "C"},
                                                 {"ABC", 0, 1, "AC-", "A"},
                                                 {"ABC", 2, 2, "AB-", "A"},
                                                 {"A-C", 2, 0, "C--", "C"}}) {
        ProfileStore store = StoreOf(removal.before);
        store.ActivateProfile(removal.active);

        store.RemoveProfile(removal.removed);

        EXPECT_EQ(SlotsOf(store), removal.after);
        EXPECT_EQ(SlotsAtNextStart(), removal.after);
        EXPECT_EQ(store.ActiveProfile()->name, removal.activeAfter);
    }
}

TEST(ProfileStoreTest, MisuseChangesNothing)
{
    const LogRecorder log;
    ProfileStore store = StoreOf("A--");

    store.SetProfile(0, std::make_shared<Profile>());
    store.OverrideProfile(3, std::make_shared<Profile>());
    store.ActivateProfile(-1);
    store.RemoveProfile(3);
    // An empty slot cannot be made active, and the only learner cannot be removed. These two
    // throw, while the four calls above return and leave the store as it was.
    EXPECT_THROW(store.ActivateProfile(1), NullReferenceException);
    EXPECT_THROW(store.RemoveProfile(0), ArgumentException);

    EXPECT_EQ(log.Problems().size(), 4);
    EXPECT_EQ(SlotsOf(store), "A--");
    EXPECT_EQ(store.ActiveProfileIndex(), 0);
}

TEST(ProfileStoreTest, LearnersWhoChangePlacesSurviveAnInterruption)
{
    ProfileStore store = StoreOf("AB-");
    // The second file cannot be written, so the saving stops just after B has overwritten A's file.
    QDir data{DataFolder::Path()};
    // The real file is moved away and a folder takes its name, which makes writing there fail.
    // Both are put back before the next start, as if the app had merely stopped halfway.
    data.rename(GetProfilePath(1), "old");
    data.mkdir(GetProfilePath(1));
    store.ReplaceProfiles({store.Profiles()[1], store.Profiles()[0]});
    data.rmdir(GetProfilePath(1));
    data.rename("old", GetProfilePath(1));

    // At this point the two profile files hold B and B, so A can only come back from what was kept
    // besides them. The folder must then hold the two usual files and nothing left over from the
    // recovery.
    EXPECT_EQ(SlotsAtNextStart(), "BA-");
    EXPECT_EQ(QDir{DataFolder::File("Profiles")}.entryList(QDir::Files),
              (QStringList{"profile_0.json", "profile_1.json"}));
}

TEST(ProfileStoreTest, LearnersOfASignedOutAccountStayGoneAfterAnInterruption)
{
    ProfileStore store = StoreOf("AB-");
    // The first file cannot be deleted, so the deleting stops before it has begun.
    QDir data{DataFolder::Path()};
    data.rename(GetProfilePath(0), "old");
    data.mkdir(GetProfilePath(0));
    store.Delete();
    data.rmdir(GetProfilePath(0));
    data.rename("old", GetProfilePath(0));

    // Both learners' files are still there when the next start begins. Loading must finish the
    // deletion rather than bring the learners back, and leave no file behind.
    EXPECT_EQ(SlotsAtNextStart(), "---");
    EXPECT_TRUE(QDir{DataFolder::File("Profiles")}.entryList(QDir::Files).isEmpty());
}

TEST(ProfileStoreTest, UnreadableFilesAreSetAsideAndTheOthersLoad)
{
    const LogRecorder log;
    // The store itself is dropped; it is built only for the three files that it writes.
    StoreOf("ABC");
    // The same slot is damaged twice, so the second file set aside must take a new name instead of
    // overwriting the first.
    for (const char* damage : {"first", "second"}) {
        Persistence::Save(damage, GetProfilePath(1));
        EXPECT_EQ(SlotsAtNextStart(), "A-C");
    }

    EXPECT_TRUE(log.Contains("profile_1.json is unreadable"));
    EXPECT_EQ(Persistence::Load(GetProfilePath(1) + ".unreadable"), "first");
    EXPECT_EQ(Persistence::Load(GetProfilePath(1) + ".unreadable-2"), "second");
}

TEST(ProfileStoreTest, TheLogNamesTheSlotAndNeverTheLearner)
{
    const LogRecorder log;
    ProfileStore store;
    const auto learner = std::make_shared<Profile>();
    learner->name = "Mirabel";
    store.SetProfile(1, learner);
    // The name must come back from the file, which shows that it was saved and loaded although the
    // log leaves it out.
    EXPECT_EQ(SlotsAtNextStart(), "-Mirabel-");
    EXPECT_TRUE(log.Contains("Saved profile 1"));
    EXPECT_TRUE(log.Contains("Loaded profile 1"));
    EXPECT_FALSE(log.Contains("Mirabel"));
}

TEST(UserStoreTest, SecretsInAnOlderFileMoveOutOfIt)
{
    DataFolder::Write(DataFolder::File(USER_PATH), R"({"data": {"type": "user", "id": "7", "attributes":
        {"email": "ann@example.org", "authenticationToken": "secret-token", "password": "secret-word"}}})");

    // The first start moves the token out of the file. The second finds no token there, so it must
    // get it from where the first put it.
    for (int start = 0; start < 2; ++start) {
        UserStore store;
        Driver::Await(store.Load());

        EXPECT_EQ(store.User()->email, "ann@example.org");
        EXPECT_TRUE(store.User()->password.isNull());
        EXPECT_EQ(Http::GetSuperHeaders().value("Authorization"), "Bearer secret-token");
        // Both the token and the password contain "secret", so one check covers the two.
        EXPECT_FALSE(Persistence::Load(USER_PATH).contains("secret"));
        // The header outlives the store, and without this the second pass could succeed on what
        // the first one left.
        Http::RemoveSuperHeader("Authorization");
    }
}

TEST(UserStoreTest, AStoredTokenIsTakenOnlyByItsOwnUsersFile)
{
    const QByteArray userSeven = R"({"data": {"type": "user", "id": "7", "attributes": {"email": "ann@example.org"}}})";
    // A stored token is the user's id, a line break and the token. It is taken when the id matches
    // the user's file; with another id, or with no user at all, it is removed from storage. One
    // without an id is taken and stored again with the id in front: "own-token" becomes
    // "7\nown-token".
    const struct {
        QByteArray file;
        QString stored;
        QString taken;
        std::optional<QString> kept;
    } cases[] = {
        // As after the data folder has been wiped.
        {{}, "7\nown-token", "", std::nullopt},
        {userSeven, "8\nother-token", "", std::nullopt},
        {userSeven, "7\nown-token", "own-token", "7\nown-token"},
        // As an earlier version of the app kept it.
        {userSeven, "own-token", "own-token", "7\nown-token"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.stored.toStdString());
        if (test.file.isEmpty())
            QFile::remove(DataFolder::File(USER_PATH));
        else
            DataFolder::Write(DataFolder::File(USER_PATH), test.file);
        ASSERT_TRUE(CredentialStorage::Set("SessionToken", test.stored));

        UserStore store;
        Driver::Await(store.Load());

        // Without a user file there is no user after loading, so an absent user counts as an empty
        // token.
        EXPECT_EQ(store.User() ? store.User()->authenticationToken : QString{}, test.taken);
        EXPECT_EQ(CredentialStorage::Get("SessionToken"), test.kept);
        Http::RemoveSuperHeader("Authorization");
    }
}

TEST(UserStoreTest, ReadingTheUserAgainKeepsTheMusicMuted)
{
    UserStore store;
    store.SetUser(std::make_shared<User>());
    store.Save();
    // The user was saved before this is set, so the muted state has to be taken from the
    // preference when the user is loaded again.
    Preferences::SetString("MuteBackgroundAudio", "true");

    Driver::Await(store.Load());

    EXPECT_TRUE(store.User()->muteBackgroundAudio);
}

} // namespace
} // namespace Quillby
