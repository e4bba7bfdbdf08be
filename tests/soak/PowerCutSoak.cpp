// The real program is killed over and over. A round is one start and one kill.

#include "engine/device/DataFolder.h"
#include "soak/Soak.h"

#include <QDeadlineTimer>
#include <QThread>

#include <csignal>
#include <sys/prctl.h>

namespace Quillby {
namespace {

/// A line of the app's log, or of the backend's, shortly after which the power goes.
struct Moment {
    const char* cue;
    /// How often the cue comes at least, in a start with something to upload.
    int times = 1;
};

constexpr int UNSENT_ITEMS = 3;
constexpr Moment CHECKING_SESSION{"Get profiles request"};
constexpr Moment SIGNING_IN{"Getting session request"};
constexpr Moment MERGING{"profiles.json 200"};
constexpr Moment UPLOADING{"activities.json 20", UNSENT_ITEMS};
constexpr Moment SAVING{"Saved profile", UNSENT_ITEMS};
constexpr Moment DOWNLOADING{"GET /bundles/"};
constexpr auto VIDEO_BEGINS = "starting playback";

class PowerCuts : public Soak {
protected:
    /// Cuts the power at each of the moments in turn, then lets the app run until the backend has everything.
    void Cut(const QList<Moment>& moments, const std::function<QString()>& link = [] { return QString(); })
    {
        Completions saved = OnDisk();
        const int rounds = Rounds(static_cast<int>(moments.size()));
        int kills = 0;
        for (; kills < rounds && !HasFailure(); ++kills) {
            const Moment& moment = moments[kills % moments.size()];
            SCOPED_TRACE(Format("Kill {}, after \"{}\"", kills, moment.cue).toStdString());
            if (moment.times > 1) {
                ProfileStore learners;
                Driver::Await(learners.Load());
                saved += PlayOffline(learners, UNSENT_ITEMS);
            }
            if (moment.cue == DOWNLOADING.cue)
                QDir(DataFolder::CachePath()).removeRecursively();

            const int times = 1 + dice.Below(moment.times);
            Start(link());
            RunUntil([&] { return Heard().count(moment.cue) >= times; });
            // Mostly within the step that the cue announces, and now and then well into the next ones.
            QThread::usleep(static_cast<unsigned>(std::pow(10, dice.Between(1, 5))));
            Kill();
            EXPECT_EQ(Missing(saved, OnDisk()), QStringList());
        }

        Start(link());
        RunUntil([&] { return Heard().contains(MERGING.cue) && OnServer().contains(saved); });
        Tally(kills, "kills");
    }

    /// Polls, as the app runs on the real clock.
    void RunUntil(const std::function<bool()>& condition)
    {
        const QDeadlineTimer deadline(std::chrono::minutes(1));
        while (!condition()) {
            if (app.state() == QProcess::NotRunning || deadline.hasExpired())
                throw std::runtime_error("The app ended or got no further:\n" + Heard().toStdString());
            app.waitForReadyRead(1);
        }
    }

    /// What the app and the backend have logged since the start.
    QString Heard()
    {
        output += app.readAll();
        return output + backend.Requests().mid(earlierRequests).join('\n');
    }

    void TearDown() override
    {
        Kill();
        Soak::TearDown();
    }

private:
    void Start(const QString& link)
    {
        output.clear();
        earlierRequests = backend.Requests().size();
        app.setProcessChannelMode(QProcess::MergedChannels);
        app.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
        app.start(QUILLBY_APP_PROGRAM, link.isEmpty() ? QStringList() : QStringList{link});
    }

    void Kill()
    {
        EXPECT_FALSE(app.waitForFinished(0)) << "The app ended by itself:\n" << Heard().toStdString();
        app.kill();
        app.waitForFinished();
        for (const char* symptom : {"unreadable", "damaged", "Sanitizer", ".json 401"})
            EXPECT_FALSE(Heard().contains(symptom)) << Heard().toStdString();
    }

    QProcess app;
    QString output;
    qsizetype earlierRequests = 0;
};

TEST_F(PowerCuts, WhileThreeLearnersAreMergedAndSaved)
{
    GivenSignedInFamily({{.name = "Mia", .completed = ItemsOf("ABCDefinition", 5)}, {.name = "Leo"}, {.name = "Ada"}});
    Cut({SAVING, MERGING, UPLOADING, CHECKING_SESSION});
}

TEST_F(PowerCuts, WhileTheIntroVideoIsDownloaded)
{
    GivenSignedInFamily({{.course = CoursePreference::Abc}});
    Cut({DOWNLOADING, DOWNLOADING});
    RunUntil([this] { return Heard().contains(VIDEO_BEGINS); });
}

TEST_F(PowerCuts, WhileAPupilSignsIn)
{
    GivenSchoolUser();
    Cut({SIGNING_IN, MERGING, {"Saved profile"}, SAVING},
        [this] { return backend.SignOnLink(SCHOOL_USERNAME, PASSWORD); });
}

} // namespace
} // namespace Quillby
