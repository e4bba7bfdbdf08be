#pragma once

#include "core/connectivity/NetworkManager.h"
#include "core/modal/ModalController.h"
#include "core/startup/Singleton.h"
#include "core/tasks/ProfileTasks.h"
#include "core/tasks/ProgressTasks.h"
#include "core/tasks/SessionTasks.h"
#include "engine/device/DataFolder.h"
#include "learners/account/AccountManager.h"
#include "support/Driver.h"
#include "support/LocalBackend.h"
#include "support/LogRecorder.h"
#include "toolkit/http/Http.h"
#include "toolkit/localisation/Localiser.h"

#include <QDirIterator>
#include <gmock/gmock.h>

namespace Quillby {

/// The services against the real backend, with an empty object where a screen would be.
///
/// Every test also shows that no password or token that it used reached the log or a file, and that the e-mail
/// address did not reach the log.
class AccountFixture : public testing::Test {
protected:
    static constexpr auto EMAIL = "ann@example.org";
    static constexpr auto PASSWORD = "correct horse";

    void SetUp() override
    {
        Localiser::Initialise("Localisation/", "en-US");
        screen->SetBlocksInput(true);
        network.InitializeAsync(root);
        Driver::Await(account.InitializeAsync());
    }

    void TearDown() override
    {
        NoteToken();
        // The log can be mailed from the device, and the files cannot: only the latter may hold the address.
        EXPECT_FALSE(log.Texts().join('\n').contains(EMAIL));
        QByteArray written = log.Texts().join('\n').toUtf8();
        for (const QString& folder : {DataFolder::Path(), backend.DataFolder()}) {
            for (QDirIterator files{folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories}; files.hasNext();)
                written += DataFolder::Read(files.next()).value_or("");
        }
        for (const QString& secret : std::as_const(secrets))
            EXPECT_FALSE(written.contains(secret.toUtf8())) << qPrintable(secret);
    }

    template <class T>
    T Run(const Task<T>& task)
    {
        const auto note = qScopeGuard([this] { NoteToken(); });
        return Driver::Await(task);
    }

    /// Forgets all that is in memory and loads the account as the next start does, uploads included.
    void Restart()
    {
        ForgetMemory();
        Run(account.InitializeAsync());
        Driver::Advance(1);
    }

    void ForgetMemory()
    {
        account = {};
        Http::RemoveSuperHeader("Authorization");
    }

    std::shared_ptr<User> Credentials(const QString& password = PASSWORD)
    {
        secrets << password;
        auto user = std::make_shared<User>();
        user->email = EMAIL;
        user->password = user->passwordConfirmation = password;
        user->GetCurrentPlatform();
        return user;
    }

    static std::shared_ptr<Profile> NewLearner(const QString& name)
    {
        auto profile = std::make_shared<Profile>();
        profile->name = name;
        profile->avatar = AccountDefines::DEFAULT_AVATAR;
        profile->createdAt = DateTime::Now();
        return profile;
    }

    /// A registered account with the one learner Kit.
    void SignUp()
    {
        ASSERT_TRUE(Run(RegistrationTask::Execute(Credentials())));
        ASSERT_TRUE(Run(CreateProfileTask::Execute(NewLearner("Kit"))));
    }

    /// Signs the school user "kit" in through the link of the sign-on page.
    void SignOnAtSchool()
    {
        secrets << PASSWORD;
        const int id = backend.AddSchoolUser("kit", PASSWORD, "Kit");
        ASSERT_TRUE(Run(CleverLoginTask::Execute(id, backend.SignOnLink("kit", PASSWORD).section('&', 1))));
    }

    void Complete(const QString& identifier) { Run(AddProgressTask::Execute(std::make_shared<Activity>(identifier))); }

    /// The active learner.
    std::shared_ptr<Profile> Learner() const { return account.ProfileStore().ActiveProfile(); }

    /// The first learner as the backend has it.
    std::shared_ptr<Profile> LearnerOnServer()
    {
        return Run(GetProfilesTask::Execute(account.UserStore().User(), false)).value().at(0);
    }

    static QStringList Completed(const std::shared_ptr<Profile>& profile)
    {
        QStringList identifiers;
        for (const auto& activity : profile->activities)
            identifiers << activity->identifier;
        return identifiers;
    }

    static qsizetype DialogCount() { return Driver::FindAll<ModalController>().size(); }

    /// No dialog or overlay covers the screen, once the fades are over.
    bool IsScreenFree() const
    {
        Driver::Advance(1);
        return screen->IsReachable();
    }

    LogRecorder log;
    LocalBackend backend;
    SceneObject* root = Scene::CreateObject("Root");
    SceneObject* screen = Scene::CreateObject("Screen", root);
    AccountManager& account = Singleton::Get().Account();
    NetworkManager& network = Singleton::Get().Network();
    QSet<QString> secrets;

private:
    void NoteToken()
    {
        if (const auto& user = account.UserStore().User(); user && !user->authenticationToken.isEmpty())
            secrets << user->authenticationToken;
    }
};

} // namespace Quillby
