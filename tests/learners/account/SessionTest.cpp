/*
 * Takes an account through sign-up, sign-on, sign-out and deletion, with a backend that can go
 * offline, refuse or answer nonsense. A sign-out that cannot reach the backend sets the user's
 * unsent records and session aside under EndedSessions, and a later round uploads the records and
 * then ends the session there. Many tests build such a state and leave the final check to
 * ExpectSentOnceOnline, which needs the backend back online first. A dialog that a test expects
 * has to be destroyed before the screen counts as free again.
 */
#include "core/persistence/Persistence.h"
#include "core/settings/SettingsManager.h"
#include "core/startup/AlreadyInitializedException.h"
#include "core/tasks/AccountTasks.h"
#include "core/tasks/AssignmentTasks.h"
#include "core/tasks/EndedSessionTasks.h"
#include "core/tasks/RequestSteps.h"
#include "core/web/Endpoint.h"
#include "core/web/HttpRequestExtensions.h"
#include "core/web/WebDefines.h"
#include "learners/AccountFixture.h"
#include "support/HeldReplies.h"
#include "support/ScriptedServer.h"

#include <csignal>
#include <sys/resource.h>

namespace Quillby {
namespace {

using AccountDefines::Persist::USER_PATH;
using testing::ElementsAre;
using testing::IsEmpty;

struct SessionTest : AccountFixture {
    /// Once the backend is back, what the device set aside of the user's ended sessions reaches it: `taken` records,
    /// and `ended` sessions ended there, `token`'s among them. No copy is left behind.
    void ExpectSentOnceOnline(int userId, qsizetype taken, qsizetype ended, const QString& token)
    {
        // One second past the retry interval, so that a round of sending has come due.
        Driver::Advance(EndedSessionTasks::RETRY_SECONDS + 1);
        // Counts only uploads answered with 201, so a refused one does not add to `taken`.
        EXPECT_EQ(backend.Requests("activities.json 201").size(), taken);
        EXPECT_EQ(backend.Requests("DELETE /api/v1/users/sessions/").size(), ended);
        EXPECT_FALSE(Persistence::Exists(Format("EndedSessions/session_{}.json", userId)));
        // A token that no longer signs on proves that the backend ended its session. The refusal
        // opens a dialog, which is cleared before the screen is checked.
        EXPECT_FALSE(Run(CleverLoginTask::Execute(userId, token)));
        network.DestroyModal();
        EXPECT_TRUE(IsScreenFree());
    }

    /// The stored session, ended while the backend is unreachable after `items` were completed. Yields its token.
    QString SignOutOfflineAfter(const QStringList& items)
    {
        // Read before the logout, which removes the user from the store.
        const QString token = account.UserStore().User()->authenticationToken;
        backend.GoOffline();
        for (const QString& item : items)
            Complete(item);
        // False means only that the backend was not told; the user is signed out on the device all
        // the same.
        EXPECT_FALSE(Run(LogoutRequest::Execute()));
        return token;
    }
};

TEST_F(SessionTest, AGuestRegistersSignsOutAndFindsTheLearnerAgain)
{
    ASSERT_TRUE(Run(CreateGuestTask::Execute()));
    EXPECT_EQ(account.GetUserStatus(), UserStatus::Guest);
    const auto guestLearner = NewLearner("Guest");
    // Hidden for the guest, so that finding it visible later shows that registering changed it.
    guestLearner->gameRoomVisible = false;
    ASSERT_TRUE(Run(CreateProfileTask::Execute(guestLearner)));
    Complete("abc_1");
    const int guestId = account.UserStore().User()->id;

    const auto registration = Credentials();
    ASSERT_TRUE(Run(RegistrationTask::Execute(registration)));
    EXPECT_TRUE(account.UserLoggedIn());
    // The same id as before: registering turns the guest into a full account and keeps the learner
    // and the progress.
    EXPECT_EQ(account.UserStore().User()->id, guestId);
    EXPECT_TRUE(Learner()->gameRoomVisible);
    EXPECT_TRUE(registration->password.isNull() && registration->passwordConfirmation.isNull());
    EXPECT_TRUE(log.Contains("Analytics event: RegisteredAccount"));

    // Holds on to the user's record, as its token is still needed after the logout has emptied the
    // store.
    const auto oldSession = account.UserStore().User();
    ASSERT_TRUE(Run(LogoutRequest::Execute()));
    EXPECT_FALSE(Http::GetSuperHeaders().contains("Authorization"));
    EXPECT_FALSE(Run(CleverLoginTask::Execute(guestId, oldSession->authenticationToken)));
    network.DestroyModal();
    Restart();
    EXPECT_EQ(account.GetUserStatus(), UserStatus::Missing);
    EXPECT_EQ(account.ProfileStore().GetProfilesCount(), 0);

    ASSERT_TRUE(Run(LoginTask::Execute(Credentials())));
    // Cleared by hand, so that the restart itself has to set it again from the stored session.
    network.isLoggedIn = false;
    Restart();
    EXPECT_TRUE(network.isLoggedIn);
    EXPECT_TRUE(Learner()->gameRoomVisible);
    EXPECT_THAT(Completed(Learner()), ElementsAre("abc_1"));
    EXPECT_TRUE(IsScreenFree());
    EXPECT_THROW(Run(account.InitializeAsync()), AlreadyInitializedException);
}

TEST_F(SessionTest, AFailedSignInShowsWhyAndLeavesTheStoredAccount)
{
    SignUp();
    const auto stored = account.UserStore().User();

    // The first round is refused for its wrong password, the second cannot reach the backend. Both
    // must end alike.
    for (const bool isOffline : {false, true}) {
        if (isOffline)
            backend.GoOffline();
        // Set beforehand, so that the failed sign-in has to clear it.
        network.isLoggedIn = true;
        const auto attempt = Credentials("wrong horse");

        EXPECT_FALSE(Run(LoginTask::Execute(attempt)));

        EXPECT_EQ(DialogCount(), 1);
        EXPECT_FALSE(network.isLoggedIn);
        EXPECT_TRUE(attempt->password.isNull());
        // Compares pointers: the stored user is the very same object, not an equal one loaded
        // again.
        EXPECT_EQ(account.UserStore().User(), stored);
        EXPECT_EQ(Learner()->name, "Kit");
        network.DestroyModal();
        EXPECT_TRUE(IsScreenFree());
    }
}

TEST_F(SessionTest, ASchoolUserSignsOnByLinkOrByName)
{
    SignUp();
    SignOnAtSchool();
    EXPECT_TRUE(account.IsCleverUser() && account.IsSchoolUser() && account.UserLoggedIn());

    const auto byName = Credentials();
    // With no email, the username alone has to identify the account.
    byName->email.clear();
    byName->username = "kit";
    EXPECT_TRUE(Run(LoginTask::Execute(byName)));
}

TEST_F(SessionTest, AnEndedSessionAndAnOfflineLogoutAreSilent)
{
    SignUp();
    // Ends the session on the backend without the device knowing, so the stored token is refused
    // at the next start.
    Run(HttpRequestExtensions::SendAsync(Http::Delete(Endpoint::Session(account.UserStore().User()->id))));
    network.isLoggedIn = true;

    Restart();
    EXPECT_FALSE(network.isLoggedIn);
    EXPECT_EQ(Learner()->name, "Kit");

    backend.GoOffline();
    EXPECT_FALSE(Run(LogoutRequest::Execute()));
    // Although the request failed, user, learner and file are gone from the device.
    EXPECT_FALSE(account.HasUser() || Learner() || Persistence::Exists(USER_PATH));
    EXPECT_TRUE(IsScreenFree());
}

TEST_F(SessionTest, SignedOutOfflineTwiceTheDeviceSendsAllItHeldOnceTheBackendIsBack)
{
    SignOnAtSchool();
    const int id = account.UserStore().User()->id;
    QString earliest;
    for (const char* item : {"abc_1", "abc_2"}) {
        backend.GoOnline();
        // Takes everything after the first '&' of the link: "a&b&c" would give "b&c". Each round
        // signs on anew and so has a session of its own to end.
        ASSERT_TRUE(Run(CleverLoginTask::Execute(id, backend.SignOnLink("kit", PASSWORD).section('&', 1))));
        // Only the first round's token is kept, because the earlier session is the one that a
        // second sign-out could overwrite.
        if (earliest.isEmpty())
            earliest = account.UserStore().User()->authenticationToken;
        backend.GoOffline();
        Complete(item);
        EXPECT_FALSE(Run(LogoutRequest::Execute()));
        EXPECT_FALSE(account.HasUser() || Learner());
    }
    // Being online for the second sign-on was not enough to send the first session's record; that
    // waits for a round of sending.
    EXPECT_THAT(backend.Requests("activities.json"), IsEmpty());

    backend.GoOnline();
    // Each session ends on the backend, the earlier one as well.
    ExpectSentOnceOnline(id, 2, 2, earliest);
}

TEST_F(SessionTest, OfflineTheSessionsSetAsideAreTriedAgainOnceARound)
{
    SignOnAtSchool();
    const int id = account.UserStore().User()->id;
    for (int signOut = 0; signOut < 3; ++signOut) {
        backend.GoOnline();
        ASSERT_TRUE(Run(CleverLoginTask::Execute(id, backend.SignOnLink("kit", PASSWORD).section('&', 1))));
        backend.GoOffline();
        EXPECT_FALSE(Run(LogoutRequest::Execute()));
    }

    // A backend that answers, and is not ready, counts the tries.
    ScriptedServer unavailable;
    qputenv("QUILLBY_API_HOST", unavailable.Url("").toUtf8());
    const QByteArray profiles = QUrl{Endpoint::Profiles(id)}.path().toUtf8();
    // Both the profiles and the ping answer 503, so the backend is reached but never ready.
    for (const QByteArray& path : {profiles, QUrl{WebDefines::Ping()}.path().toUtf8()})
        unavailable.Reply(path, 503);
    Driver::Advance(EndedSessionTasks::RETRY_SECONDS + 1);
    // Three sessions are set aside, yet the profiles are asked for once: a round does not try
    // again for each session.
    EXPECT_EQ(std::ranges::count(unavailable.requests, profiles, &ScriptedServer::Request::path), 1);
}

TEST_F(SessionTest, ASignOutWhileAnEarlierSessionIsBeingSentLosesNeither)
{
    SignOnAtSchool();
    const int id = account.UserStore().User()->id;
    // Fetched while the backend is still online, for the sign-on further down.
    const QString link = backend.SignOnLink("kit", PASSWORD).section('&', 1);
    backend.GoOffline();
    Complete("abc_1");
    EXPECT_FALSE(Run(LogoutRequest::Execute()));

    backend.GoOnline();
    ASSERT_TRUE(Run(CleverLoginTask::Execute(id, link)));
    const QString token = account.UserStore().User()->authenticationToken;
    // Offline just for this item, so that abc_2 is still unsent when the second session ends.
    backend.GoOffline();
    Complete("abc_2");
    backend.GoOnline();
    // The first session's records are on their way when the second session ends.
    const Task<bool> sending = EndedSessionTasks::Send();
    // Started before the sending has been awaited, so both work on the same user's set-aside
    // records at once. Their results are not checked; what counts is that both records and both
    // sessions arrive.
    const Task<bool> signingOut = LogoutRequest::Execute();
    Run(sending);
    Run(signingOut);

    ExpectSentOnceOnline(id, 2, 2, token);
}

TEST_F(SessionTest, ThePreviousPupilsUnsentProgressOutlivesTheNextPupilsSignOn)
{
    SignOnAtSchool();
    const int previous = account.UserStore().User()->id;
    backend.GoOffline();
    Complete("abc_1");
    backend.GoOnline();

    const int next = backend.AddSchoolUser("sam", PASSWORD, "Sam");
    // Signs on over the previous pupil, with no sign-out in between.
    ASSERT_TRUE(Run(CleverLoginTask::Execute(next, backend.SignOnLink("sam", PASSWORD).section('&', 1))));
    EXPECT_EQ(Learner()->name, "Sam");
    EXPECT_THAT(Completed(Learner()), IsEmpty());

    Driver::Advance(EndedSessionTasks::RETRY_SECONDS + 1);
    const QStringList sent = backend.Requests("activities.json");
    ASSERT_EQ(sent.size(), 1);
    // The record goes up under the id of the pupil who earned it, although another is signed in by
    // now.
    EXPECT_TRUE(sent.at(0).contains(Format("/users/{}/", previous))) << qPrintable(sent.at(0));
    // Only the previous pupil's session is ended; the new one goes on.
    EXPECT_EQ(backend.Requests("DELETE /api/v1/users/sessions/").size(), 1);
    EXPECT_TRUE(IsScreenFree());
}

/// With the replies held from the start.
struct EndingSessionTest : SessionTest {
    HeldReplies replies;
};

TEST_F(EndingSessionTest, AnEndedSessionIsDroppedOnlyOnceTheBackendHasEndedIt)
{
    SignOnAtSchool();
    const int id = account.UserStore().User()->id;
    const QString token = SignOutOfflineAfter({"abc_1"});

    // The connection drops between the upload and the end of the session.
    backend.GoOnline();
    replies.Hold("activities.json");
    const Task<bool> sending = EndedSessionTasks::Send();
    // Once a reply is held, the backend has handled the upload but the device has not yet heard of
    // it.
    ASSERT_TRUE(Driver::StepUntil([&] { return replies.Count() == 1; }));
    backend.GoOffline();
    // The device now learns that the record was taken, but the request to end the session finds no
    // backend. The copy has to stay, as it is needed to end the session later.
    replies.Release();
    EXPECT_FALSE(Run(sending));
    EXPECT_TRUE(Persistence::Exists(Format("EndedSessions/session_{}.json", id)));

    backend.GoOnline();
    // Still one accepted upload in all: the second round ends the session without adding the
    // record again.
    ExpectSentOnceOnline(id, 1, 1, token);
}

TEST_F(SessionTest, ARecordRefusedForGoodIsPassedOverAndTheRestSent)
{
    SignOnAtSchool();
    const int id = account.UserStore().User()->id;
    // An item's name longer than the backend takes, before one that it takes.
    const QString token = SignOutOfflineAfter({QString(200, 'x'), "abc_1"});

    backend.GoOnline();
    ExpectSentOnceOnline(id, 1, 1, token);
    // The refusal is final: the long name is tried once, and it holds up neither abc_1 nor the end
    // of the session.
    EXPECT_EQ(backend.Requests("activities.json 422").size(), 1);
}

TEST_F(SessionTest, AFileOfAnotherNameInTheEndedSessionsIsLeftBe)
{
    SignOnAtSchool();
    const int id = account.UserStore().User()->id;
    const QString token = SignOutOfflineAfter({"abc_1"});
    const QByteArray copy = Persistence::Load(Format("EndedSessions/session_{}.json", id));
    // For id 7 these are session_07, session_+7 and session_7.old. A loose reading of the number
    // would take the first two for 7. The content is a valid copy, so only the name can rule them
    // out.
    const QStringList strays{Format("session_0{}.json", id), Format("session_+{}.json", id),
                             Format("session_{}.old.json", id)};
    for (const QString& stray : strays)
        Persistence::Save(copy, "EndedSessions/" + stray);

    backend.GoOnline();
    ExpectSentOnceOnline(id, 1, 1, token);
    for (const QString& stray : strays)
        EXPECT_TRUE(Persistence::Exists("EndedSessions/" + stray)) << qPrintable(stray);
}

TEST_F(SessionTest, ASignOutThatCannotSetTheProgressAsideKeepsTheLearners)
{
    SignOnAtSchool();
    const int id = account.UserStore().User()->id;
    const QString link = backend.SignOnLink("kit", PASSWORD).section('&', 1);
    const QString copy = Format("EndedSessions/session_{}.json", id);
    // Leaves a first session set aside, so that the failures below have an older copy and token
    // they could damage.
    SignOutOfflineAfter({"abc_1"});
    backend.GoOnline();
    ASSERT_TRUE(Run(CleverLoginTask::Execute(id, link)));
    const QString token = account.UserStore().User()->authenticationToken;
    backend.GoOffline();
    Complete("abc_2");

    // A disk with no room for the copy, or the token's sealed file in the way of its new secret.
    const QString sealed = DataFolder::File(Format("Credentials/EndedSessionToken_{}.sealed", id));
    // Kept to be put back, since the second failure removes the file.
    const QByteArray secret = DataFolder::Read(sealed).value();
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const std::vector<std::pair<std::function<void()>, std::function<void()>>> failures{
        {[&] {
             // By default this signal ends the process when a write passes the size limit.
             // Ignored, it lets the write fail with an error instead.
             std::signal(SIGXFSZ, SIG_IGN);
             // Only the soft limit drops to zero. The hard limit stays, as an unprivileged process
             // could not raise it again.
             const rlimit full{0, usual.rlim_max};
             setrlimit(RLIMIT_FSIZE, &full);
         },
         [&] { setrlimit(RLIMIT_FSIZE, &usual); }},
        {[&] { QFile::remove(sealed), QDir{}.mkpath(sealed); },
         [&] { QDir{sealed}.removeRecursively(), DataFolder::Write(sealed, secret, true); }},
    };
    for (const auto& [fail, mend] : failures) {
        fail();
        EXPECT_FALSE(Run(LogoutRequest::Execute()));
        // The size limit holds for the whole process, so it is lifted before anything else has to
        // write.
        mend();
        EXPECT_TRUE(account.HasUser());
        EXPECT_TRUE(Completed(Learner()).contains("abc_2"));
        EXPECT_TRUE(Persistence::Exists(USER_PATH));
        // The failed attempt must leave the first session's copy as it was, with abc_1 in it.
        EXPECT_TRUE(Persistence::Load(copy).contains("abc_1"));
        EXPECT_EQ(DialogCount(), 1);
        network.DestroyModal();
    }

    // Also false, as the backend is still offline, but this time the progress could be set aside
    // and so the user goes.
    EXPECT_FALSE(Run(LogoutRequest::Execute()));
    EXPECT_FALSE(account.HasUser());
    backend.GoOnline();
    // One record and one session from each of the two sign-ons.
    ExpectSentOnceOnline(id, 2, 2, token);
}

TEST_F(SessionTest, AFailedReplyIsShownOnlyWhileItsSessionLasts)
{
    SignUp();
    const int id = account.UserStore().User()->id;
    Run(HttpRequestExtensions::SendAsync(Http::Delete(Endpoint::Session(id))));
    // The backend has ended this session, but the header is still set and so the device still
    // counts it as current.
    const QString refused = Http::GetSuperHeaders().value("Authorization");

    EXPECT_FALSE(Run(RequestSteps::Send(Http::Get(Endpoint::Profiles(id)))));
    EXPECT_EQ(DialogCount(), 1);
    network.DestroyModal();
    EXPECT_TRUE(IsScreenFree());

    // As when the session is signed out, or another user signs in, while the request is on its way.
    const std::vector<Action> meanwhile{[] { Http::RemoveSuperHeader("Authorization"); },
                                        [] { Http::SetSuperHeader("Authorization", "Bearer another"); }};
    for (const Action& happen : meanwhile) {
        // Put back in each round, because the step before it has removed or replaced the header.
        Http::SetSuperHeader("Authorization", refused);
        const auto reply = RequestSteps::Send(Http::Get(Endpoint::Profiles(id)));
        // The request already left with the old header. Its refusal then belongs to a session that
        // is no longer current, and no dialog may open.
        happen();
        EXPECT_FALSE(Run(reply));
        EXPECT_EQ(DialogCount(), 0);
    }
    // Or as a sign-out begins, whose own reply comes back after the refusal.
    Http::SetSuperHeader("Authorization", refused);
    const auto reply = RequestSteps::Send(Http::Get(Endpoint::Profiles(id)));
    const auto logout = LogoutRequest::Execute();
    EXPECT_FALSE(Run(reply));
    Run(logout);
    EXPECT_EQ(DialogCount(), 0);
}

TEST_F(SessionTest, ThePasswordIsChangedAndTheAccountDeletedWithIt)
{
    SignUp();
    EXPECT_TRUE(Run(PasswordResetTask::Execute(Credentials())));
    EXPECT_FALSE(QDir{backend.DataFolder() + "/mail"}.isEmpty());

    const auto user = account.UserStore().User();
    secrets << "battery staple";
    user->oldPassword = PASSWORD;
    user->password = user->passwordConfirmation = "battery staple";
    const Task<bool> change = PasswordUpdateTask::Execute(user);
    // Saves the account before the change has finished, when the passwords may still be on the
    // user's record.
    account.Save();
    EXPECT_TRUE(Run(change));
    EXPECT_TRUE(user->oldPassword.isNull() && user->password.isNull() && user->passwordConfirmation.isNull());

    // The old password is wrong by now, so the deletion is refused. The field is cleared even
    // then, which is why it is set again below.
    user->password = PASSWORD;
    EXPECT_FALSE(Run(AccountDeletionTask::Execute(user)));
    EXPECT_TRUE(user->password.isNull());
    user->password = "battery staple";
    EXPECT_TRUE(Run(AccountDeletionTask::Execute(user)));
    // The password is the right one, so the sign-in can fail only because the account is gone.
    EXPECT_FALSE(Run(LoginTask::Execute(Credentials("battery staple"))));
}

TEST_F(SessionTest, AFourthLearnerIsNotCreatedUntilOneIsDeleted)
{
    SignUp();
    // With the learner from the sign-up these make three, the most an account can have.
    for (const char* name : {"Max", "Zoë"})
        ASSERT_TRUE(Run(CreateProfileTask::Execute(NewLearner(name))));

    EXPECT_FALSE(Run(CreateProfileTask::Execute(NewLearner("Four"))));
    EXPECT_EQ(backend.Requests("profiles.json 201").size(), 3);

    ASSERT_TRUE(Run(DeleteProfileTask::Execute(account.UserStore().User(), Learner())));
    // The task deletes the learner on the backend; the device's list is brought in line
    // separately.
    account.ProfileStore().RemoveProfile(0);
    EXPECT_TRUE(Run(CreateProfileTask::Execute(NewLearner("Four"))));
    EXPECT_EQ(LearnerOnServer()->name, "Max");
}

TEST_F(SessionTest, AfterAnUnreadableUserFileTheLearnerPlaysOnAndLosesNothing)
{
    SignUp();
    // A lone brace is not valid JSON. The restart moves the file aside under another name, so its
    // content is not lost.
    Persistence::Save("{", USER_PATH);
    Restart();
    EXPECT_FALSE(account.HasUser());
    EXPECT_TRUE(Persistence::Exists(USER_PATH + QString{".unreadable"}));

    // Signing up has already made requests, so the count is compared with this one and not with
    // zero.
    const qsizetype requestsBefore = backend.Requests("/api/").size();
    // Without a user each of these gives up before sending a request, and without a dialog.
    EXPECT_FALSE(Run(CreateProfileTask::Execute(NewLearner("Max"))));
    EXPECT_FALSE(Run(UpdateProfileTask::Execute(Learner())));
    EXPECT_FALSE(Run(ResetProfileProgressTask::Execute(Learner())));
    EXPECT_FALSE(Run(GetAssignmentsTask::Execute(true)));
    EXPECT_FALSE(Run(PasswordUpdateTask::Execute(account.UserStore().User())));
    Complete("abc_1");
    EXPECT_EQ(backend.Requests("/api/").size(), requestsBefore);
    EXPECT_TRUE(IsScreenFree());

    ASSERT_TRUE(Run(LoginTask::Execute(Credentials())));
    Driver::Advance(1);
    // The item completed without a user was kept on the device, and the login merged and uploaded
    // it.
    EXPECT_THAT(Completed(LearnerOnServer()), ElementsAre("abc_1"));
}

TEST_F(SessionTest, ASuccessThatDoesNotDecodeIsAFailure)
{
    SignUp();
    const auto user = account.UserStore().User();
    ScriptedServer portal;
    qputenv("QUILLBY_API_HOST", portal.Url("").toUtf8());
    const int learnerId = Learner()->id;
    // Each address answers 200 with a page that is not JSON, so only the decoding can tell that
    // the request failed.
    for (const QString& url :
         {Endpoint::Login(), Endpoint::Guest(), Endpoint::Registration(), Endpoint::Session(user->id),
          Endpoint::Profiles(user->id), Endpoint::Activities(user->id, learnerId),
          Endpoint::IncorrectWords(user->id, learnerId), Endpoint::Assignments(user->id, learnerId)})
        portal.Reply(QUrl{url}.path().toUtf8(), 200, "<html>" + user->authenticationToken.toUtf8());

    // The user hears of an unreadable reply, save at start-up and when a guest is made unasked.
    const std::vector<std::pair<std::function<bool()>, bool>> tasks{
        {[&] { return static_cast<bool>(Run(LoginTask::Execute(Credentials()))); }, true},
        {[&] { return static_cast<bool>(Run(CreateGuestTask::Execute())); }, false},
        {[&] { return static_cast<bool>(Run(RegistrationTask::Execute(Credentials()))); }, true},
        {[&] { return static_cast<bool>(Run(ValidateSessionTask::Execute(user))); }, false},
        {[&] { return static_cast<bool>(Run(GetProfilesTask::Execute(user, true))); }, true},
        {[&] { return static_cast<bool>(Run(CreateProfileTask::Execute(NewLearner("Max")))); }, true},
        {[&] { return static_cast<bool>(Run(GetAssignmentsTask::Execute(true))); }, true},
    };
    for (const auto& [task, tells] : tasks) {
        EXPECT_FALSE(task());
        EXPECT_EQ(DialogCount(), tells ? 1 : 0);
        if (tells)
            EXPECT_FALSE(Driver::VisibleTexts().filter("error: unknown").isEmpty());
        // Clears the dialog so that the next task's count starts from zero.
        network.DestroyModal();
        Driver::Advance(1);
    }
    Complete("abc_1");
    Run(LogIncorrectWordTask::Execute(std::make_shared<IncorrectWord>()));

    // The failed sign-in, guest and registration have not replaced the stored user.
    EXPECT_EQ(account.UserStore().User(), user);
    // The uploads got unreadable replies too, yet the item and the miss stay with the learner.
    EXPECT_THAT(Completed(Learner()), ElementsAre("abc_1"));
    EXPECT_EQ(Learner()->incorrectWords.size(), 1);
    EXPECT_TRUE(IsScreenFree());

    const auto upload = portal.requests.last().headers;
    EXPECT_EQ(upload["authorization"], "Bearer " + user->authenticationToken.toUtf8());
    EXPECT_EQ(upload["content-type"], "application/vnd.api+json");
}

TEST_F(SessionTest, SettingsAreCachedAndOutlastAFailedRefresh)
{
    // A new manager that has only initialised itself shows what the next start would find in the
    // cached file.
    const auto nextStart = [this] {
        SettingsManager settings;
        Run(settings.InitializeAsync());
        return settings;
    };
    DataFolder::Write(DataFolder::File("Settings/settings.json"), "damaged");
    SettingsManager settings = nextStart();
    EXPECT_THAT(settings.settingsData, IsEmpty());
    // The damaged file is kept under another name, and the start goes on with empty settings.
    EXPECT_TRUE(Persistence::Exists("Settings/settings.json.unreadable"));

    Run(settings.RequestSettings(false));
    // A request made with false leaves nothing for the next start to find; the one made with true
    // does.
    EXPECT_FALSE(nextStart().GetSettingValue("zel-available"));
    Run(settings.RequestSettings(true));
    backend.GoOffline();
    Run(settings.RequestSettings(true));

    // The last refresh failed offline, and the setting from the one before it is still in the
    // file.
    EXPECT_EQ(nextStart().settingsData.size(), 1);
    EXPECT_TRUE(nextStart().GetSettingValue("zel-available"));
    // Names are matched by case, so the same name in other letters finds nothing.
    EXPECT_FALSE(settings.GetSettingValue("ZEL-available"));
}

} // namespace
} // namespace Quillby
