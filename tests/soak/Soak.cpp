/*
 * Gives the random journeys their length and a common way to compare progress. What learners have
 * completed is read from memory, from the data folder or from the backend, each time into the same
 * kind of set, so that a test can subtract one from another and see what was lost.
 */
#include "soak/Soak.h"

#include "core/startup/Singleton.h"
#include "core/tasks/ProfileTasks.h"
#include "core/tasks/SessionTasks.h"
#include "engine/device/DataFolder.h"

#include <QScopeGuard>

namespace Quillby {
namespace {

constexpr auto ROUNDS_VARIABLE = "QUILLBY_SOAK_ROUNDS";

} // namespace

int Soak::Rounds(int inShortForm)
{
    // The variable replaces the short count of whichever test asks. A value that is not a number
    // reads as 0, which means no rounds.
    return IsLongForm() ? qEnvironmentVariableIntValue(ROUNDS_VARIABLE) : inShortForm;
}

bool Soak::IsLongForm()
{
    return qEnvironmentVariableIsSet(ROUNDS_VARIABLE);
}

void Soak::Tally(int count, const char* what)
{
    fmt::print("Soaked: {} {}\n", count, what);
}

AccountManager& Soak::Account()
{
    return Singleton::Get().Account();
}

bool Soak::SignIn()
{
    const auto user = std::make_shared<User>();
    user->email = EMAIL;
    user->password = PASSWORD;
    return Driver::Await(LoginTask::Execute(user));
}

Soak::Completions Soak::CompletionsOf(std::span<const std::shared_ptr<Profile>> learners)
{
    Completions completions;
    for (const auto& learner : learners) {
        // The learner's id keeps the same item apart for two learners, while an item completed
        // twice by one learner counts once. Empty places in the list are passed over.
        for (const auto& activity : learner ? learner->activities : RecordList<Activity>())
            completions << Format("{}/{}", learner->id, activity->identifier);
    }
    return completions;
}

Soak::Completions Soak::OnDisk()
{
    // Loading repairs what it can, which is for the app under test to do.
    const QTemporaryDir copy;
    // Both folders are worked out before the variable changes, while DataFolder still points at
    // the real data.
    const QDir folder(DataFolder::File(AccountDefines::Persist::PROFILES_FOLDER));
    const QDir copiedFolder(copy.filePath(AccountDefines::Persist::PROFILES_FOLDER));
    copiedFolder.mkpath(".");
    for (const QString& name : folder.entryList(QDir::Files))
        QFile::copy(folder.filePath(name), copiedFolder.filePath(name));

    // The path is read as the guard is made, before the next line replaces it. The guard also puts
    // it back if loading throws, and does so before the copy is deleted.
    const auto restore = qScopeGuard([path = DataFolder::Path()] { qputenv("QUILLBY_DATA_DIR", path.toLocal8Bit()); });
    qputenv("QUILLBY_DATA_DIR", copy.path().toLocal8Bit());
    ProfileStore learners;
    Driver::Await(learners.Load());
    return CompletionsOf(learners.Profiles());
}

Soak::Completions Soak::OnServer()
{
    UserStore stored;
    Driver::Await(stored.Load());
    // An empty set would look like a backend that has lost everything, so a device without a user
    // throws instead.
    if (!stored.User())
        throw std::runtime_error("No user is stored");
    return CompletionsOf(Driver::Await(GetProfilesTask::Execute(stored.User(), false)).value());
}

QStringList Soak::Missing(const Completions& wanted, const Completions& found)
{
    // Looks one way only: wanting {a, b} and finding {b, c} gives {a}. The extra c is no loss.
    return (wanted - found).values();
}

Soak::Completions Soak::PlayOffline(ProfileStore& learners, int count)
{
    for (const auto& learner : learners.Profiles()) {
        // The number runs on across learners and calls, so no name repeats within a test. With two
        // learners and a count of 3, the first gets offline_1 to offline_3 and the second
        // offline_4 to offline_6.
        for (int i = 0; learner && i < count; ++i)
            learner->activities.push_back(std::make_shared<Activity>(Format("offline_{}", ++itemsPlayed)));
    }
    learners.Save();
    // Holds the older completions too, not just the new ones.
    return CompletionsOf(learners.Profiles());
}

} // namespace Quillby
