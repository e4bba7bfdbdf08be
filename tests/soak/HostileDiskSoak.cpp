// The device's files are damaged, and its disk fills up. A round is one damaged file, or one spell of a full disk.

#include "content/ContentManager.h"
#include "content/downloads/DownloadTasks.h"
#include "core/router/Router.h"
#include "core/startup/Singleton.h"
#include "core/tasks/ProgressTasks.h"
#include "core/tasks/SessionTasks.h"
#include "engine/device/DataFolder.h"
#include "soak/Soak.h"

#include <QDirIterator>

#include <csignal>
#include <sys/resource.h>

namespace Quillby {
namespace {

/// While one lives, no file of this process can grow beyond `room` bytes.
class FullDisk {
public:
    // Lowers the file size limit of the process, which makes a write past it fail much as it would
    // on a full disk. By default such a write raises SIGXFSZ and ends the process, so the signal
    // is ignored first; it stays ignored afterwards.
    explicit FullDisk(rlim_t room)
    {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &usual);
        // Only the soft limit is lowered. A hard limit, once lowered, could not be raised again by
        // an ordinary process, and the destructor would fail to restore it.
        const rlimit limit{room, usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    Q_DISABLE_COPY_MOVE(FullDisk)
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &usual); }

private:
    rlimit usual{};
};

class HostileDisk : public Soak {
protected:
    HostileDisk()
    {
        AllowFailedRequests();
        GivenSignedInFamily({{.name = "Mia", .completed = ItemsOf("ABCDefinition", 3)}, {.name = "Leo"}});
    }

    static std::shared_ptr<BookDefinition> Book()
    {
        return Singleton::Get().Content().GetDefinitionByType<AbcDefinition>()->GetBookDefinitions().front();
    }

    static QStringList DataFiles()
    {
        QStringList paths;
        for (QDirIterator files(DataFolder::Path(), QDir::Files, QDirIterator::Subdirectories); files.hasNext();)
            paths << files.next();
        // Files already put aside as unreadable are not worth damaging again.
        paths.removeIf([](const QString& path) { return path.contains(".unreadable"); });
        // The directory iterator promises no order, and the dice pick from this list, so without
        // sorting the same throws could pick different files.
        paths.sort();
        return paths;
    }

    static QByteArray Damaged(QByteArray bytes, Dice& dice)
    {
        // Empty, cut short, zeroed at the same length, valid JSON of the wrong shape, or noise at
        // the same length. The bound in the second is at least 1, so an empty file still leaves
        // the dice something to choose from.
        switch (dice.Below(5)) {
        case 0: return {};
        case 1: return bytes.left(dice.Below(std::max<qsizetype>(bytes.size(), 1)));
        case 2: return bytes.fill('\0');
        case 3: return R"({"data":[7]})";
        default: std::ranges::generate(bytes, [&] { return static_cast<char>(dice.Below(256)); }); return bytes;
        }
    }
};

TEST_F(HostileDisk, ADamagedFileCostsNoMoreThanItHeld)
{
    AllowError("is unreadable");
    AllowError("it is kept as");
    AllowError("cannot be unsealed");
    AllowError("Ignoring the damaged preferences");
    const int rounds = Rounds(2);
    // The first run only fills the data folder.
    for (int round = 0; round <= rounds; ++round) {
        EarlierRun([&] {
            // Every run begins with the same dice.
            for (int earlier = 0; earlier < round; ++earlier)
                dice.OneIn(2);
            const QString path = round > 0 ? dice.Pick(DataFiles()) : DataFolder::File("stray");
            SCOPED_TRACE(path.toStdString());
            // What the server and the disk hold before the damage. Read again after it, the disk
            // shows what was spared.
            const Completions onServer = OnServer();
            const Completions saved = OnDisk();
            const QByteArray damaged = Damaged(DataFolder::Read(path).value_or(QByteArray()), dice);
            DataFolder::Write(path, damaged);
            const Completions spared = OnDisk();

            Launch();
            EXPECT_TRUE(Driver::StepUntil([] { return Singleton::Get().Router().State() != nullptr; }));
            // If the damage cost any completed item, a copy of the file must have been put aside
            // next to it.
            if (spared != saved)
                EXPECT_FALSE(QFileInfo(path).dir().entryList({"*.unreadable*"}).isEmpty());

            ASSERT_TRUE(SignIn());
            Settle();
            // After signing in, the device must hold all that the server had and all that the
            // damage spared. Only items that were in the damaged file alone may be lost.
            EXPECT_EQ(Missing(onServer + spared, OnDisk()), QStringList());
            EXPECT_TRUE(Driver::Await(Book()->LoadAsync()));

            // Gives the next round a new item to account for.
            ActiveLearner()->activities.push_back(std::make_shared<Activity>(Format("unsent_{}", round)));
            Account().Save();
        });
    }
    Tally(rounds, "damaged files");
}

TEST_F(HostileDisk, AFullDiskSpoilsNoFileAndTheNextSaveCatchesUp)
{
    AllowError("Cannot save");
    AllowError("could not be stored");
    Launch();
    const int rounds = Rounds(3);
    for (int round = 0; round < rounds && !HasFailure(); ++round) {
        Completions played = PlayOffline(Account().ProfileStore(), 1);
        const QString item = Format("finished_{}", round);
        // Without its cached copy the book has to be downloaded again, and so written to the full
        // disk.
        Book()->DeleteCachedData();
        {
            // Round 0 leaves no room at all; later rounds leave up to 1999 bytes, so a larger file
            // breaks off part way. The braces end the spell, and with it the limit, before the
            // checks below.
            const FullDisk full(round == 0 ? 0 : dice.Below(2000));
            Driver::Await(AddProgressTask::Execute(std::make_shared<Activity>(item)));
            EXPECT_TRUE(Driver::Await(ValidateSessionTask::Execute(Account().UserStore().User())));
            EXPECT_FALSE(Driver::Await(DownloadOperationProvidersTask::Execute({Book()})));
            Settle();
        }
        WaitFor("That didn't load");
        Tap("OK");
        EXPECT_TRUE(log.Contains("Cannot save"));
        // The item finished on the full disk is not expected yet, but what was saved before must
        // be intact.
        EXPECT_EQ(Missing(played, OnDisk()), QStringList());

        // Now the item is expected too: the next save has to bring it to both the disk and the
        // server.
        played << Format("{}/{}", ActiveLearner()->id, item);
        Account().Save();
        EXPECT_EQ(Missing(played, OnDisk() & OnServer()), QStringList());
        EXPECT_TRUE(Driver::Await(DownloadOperationProvidersTask::Execute({Book()})));
    }
    Tally(rounds, "full disks");
}

} // namespace
} // namespace Quillby
