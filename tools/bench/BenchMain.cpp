// quillby-bench [--each] [ROW...]: measures the app against its limits. See docs/performance.md.

#include "Meter.h"
#include "Scenarios.h"
#include "app/StartupScene.h"
#include "content/ContentManager.h"
#include "engine/Engine.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/RandomSource.h"
#include "support/Driver.h"
#include "support/LocalBackend.h"
#include "support/SeededAccount.h"

#include <QGuiApplication>

namespace Quillby {
namespace {

// Tells a process which scenario to run. Without a known name in it, the process is the parent
// that starts the others and prints the table.
constexpr auto SCENARIO_VARIABLE = "QUILLBY_BENCH_SCENARIO";

// Each of the `runs` gets a fresh process, and its readings join those of the earlier runs.
struct Scenario {
    QString name;
    void (*run)();
    int runs = 1;
};

// One line of the table. Its name has to match the one given to Meter::Record, and `scenarios`
// lists those that record readings for it.
struct Row {
    QString name;
    QStringList scenarios;
    QString title;
    /// Which of the sorted readings counts: 0.5 is the median, 1 the worst.
    double rank;
    /// None for a reading that is shown beside another for comparison and is held to nothing.
    std::optional<double> limit;
    QString unit;
};

struct Reading {
    double value;
    QString what;
};

using Readings = QHash<QString, QList<Reading>>;

// They run in this order. "start" runs five times because its rows take the median.
const std::vector<Scenario> SCENARIOS{
    {"start", Scenarios::Start, 5}, {"still", Scenarios::Still},       {"maps", Scenarios::Maps},
    {"games", Scenarios::Games},    {"marathon", Scenarios::Marathon}, {"rest", Scenarios::Rest},
};

const std::vector<Row> ROWS{
    {"first-frame", {"start"}, "start to first frame", 0.5, 250, "ms"},
    {"usable", {"start"}, "start until touches reach the screen", 0.5, 700, "ms"},
    {"overlays-gone", {"start"}, "start until the overlays have faded", 0.5, std::nullopt, "ms"},
    {"tap", {"games"}, "tap to a game's first frame, slowest", 1, 150, "ms"},
    {"map", {"maps", "games"}, "map rebuilt, slowest", 1, 150, "ms"},
    {"logic", {"maps", "games"}, "logic in a frame, 99th percentile", 0.99, 1, "ms"},
    {"frame-map", {"maps"}, "drawn frame, map, 95th percentile", 0.95, 16, "ms"},
    {"frame-game", {"games"}, "drawn frame, games, 95th percentile", 0.95, 16, "ms"},
    {"still", {"still"}, "processor on a still screen", 1, 1, "%"},
    {"alone", {"rest"}, "processor alone before idle, largest", 1, 15, "%"},
    {"rest", {"rest"}, "processor on a screen at rest, largest", 1, 1.5, "%"},
    {"memory-first", {"start"}, "resident at the first screen", 0.5, 80, "MiB"},
    {"memory-game", {"games"}, "resident in a game, largest", 1, 120, "MiB"},
    {"growth", {"marathon"}, "growth over 200 items", 1, 5, "MiB"},
};

// Gathers the identifiers of all playable items, course by course, and hands them to the account
// together with the learner. The account is then stored on the device, before the first scenario
// starts.
void SignInLearnerWhoHasFinished()
{
    ContentManager catalogue;
    Driver::Await(catalogue.InitializeAsync());
    QStringList items;
    for (const auto& course : catalogue.CourseDefinitions()) {
        for (const auto& lesson : course->lessons) {
            for (const auto& item : lesson->orderedPlayableContent)
                items << item->identifier;
        }
    }
    const auto learner = std::make_shared<Profile>();
    learner->name = "Mia";
    learner->avatar = "avatar_tortoise";
    learner->coursePreference = static_cast<int>(CoursePreference::Complete);
    const SeededAccount family = SeededAccount::Family("family@example.com", "tall-giraffe-7");
    family.AddLearner(learner, items);
    family.StoreOnDevice();
}

/// QUILLBY_BENCH_WRAPPER puts a profiler in front of the scenario's process.
void RunInOwnProcess(const Scenario& scenario, Readings& readings)
{
    // Without a wrapper the list is empty and the program itself comes first. With "tool -x" the
    // tool is started, and the program's path becomes its last argument.
    QStringList command = QProcess::splitCommand(qEnvironmentVariable("QUILLBY_BENCH_WRAPPER"));
    command << QCoreApplication::applicationFilePath();
    QProcess process;
    // Errors go straight to the terminal, while standard output is kept apart because the readings
    // are parsed from it.
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    qputenv(SCENARIO_VARIABLE, scenario.name.toUtf8());
    // Set right before the start, in this process's environment, which the child inherits. The 'f'
    // format matters: the default keeps six significant digits, which would round 123456789.5 to
    // 123457000.
    qputenv(Scenarios::LAUNCHED_AT, QByteArray::number(Meter::WallMilliseconds(), 'f'));
    process.start(command.first(), command.mid(1));
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        throw std::runtime_error("The scenario \"" + scenario.name.toStdString() + "\" failed");
    for (const QString& line : QString(process.readAllStandardOutput()).split('\n')) {
        // A line without exactly three fields is skipped, so other output does no harm. The fields
        // "map", "12.5000" and "Pond" add 12.5 for Pond to the row "map".
        if (const QStringList fields = line.split('\t'); fields.size() == 3)
            readings[fields[0]].append({fields[1].toDouble(), fields[2]});
    }
}

Reading AtRank(QList<Reading> readings, double rank)
{
    // The list must not be empty. Ranks fall on the nearest reading, without interpolation: of
    // five readings, 0.5 picks index 2 and 1 picks index 4; of ten, 0.95 gives 8.55 and so index
    // 9.
    std::ranges::sort(readings, {}, &Reading::value);
    return readings.at(qRound(rank * static_cast<double>(readings.size() - 1)));
}

/// Gives whether the row holds.
bool Print(const Row& row, const QList<Reading>& readings, bool listsEach)
{
    if (readings.isEmpty())
        throw std::runtime_error("Nothing was measured for " + row.name.toStdString());
    const Reading result = AtRank(readings, row.rank);
    // A reading equal to its limit still holds, and a row without a limit cannot fail.
    const bool holds = !row.limit || result.value <= *row.limit;
    const std::string limit = row.limit ? fmt::format("of {:>3}", *row.limit) : "";
    fmt::print("{:<13} {:<37} {:>7.2f} {:<6} {:<3}  {:<4}  {}\n", row.name, row.title, result.value, limit, row.unit,
               !row.limit ? ""
               : holds    ? "ok"
                          : "OVER",
               row.rank == 1 ? result.what : QString());

    // Groups the readings by game or screen, in alphabetical order. The row's rank is then applied
    // within each group, not to the whole.
    QMap<QString, QList<Reading>> bySubject;
    for (const Reading& reading : readings)
        bySubject[reading.what] << reading;
    if (listsEach && bySubject.size() > 1) {
        for (const auto& [what, own] : bySubject.asKeyValueRange())
            fmt::print("    {:<47} {:>7.2f}\n", what, AtRank(own, row.rank).value);
    }
    return holds;
}

int Measure(QStringList names)
{
    const bool listsEach = names.removeAll("--each") > 0;
    std::vector<Row> rows = ROWS;
    std::erase_if(rows, [&](const Row& row) { return !names.isEmpty() && !names.contains(row.name); });
    // Row names are unique, so fewer rows than names means that a name is unknown or was given
    // twice. Either one ends in the usage text.
    if (std::ssize(rows) < names.size()) {
        fmt::print(stderr, "usage: quillby-bench [--each] [ROW...]\n");
        for (const Row& row : ROWS)
            fmt::print(stderr, "  {:<13} {}\n", row.name, row.title);
        return 2;
    }

    const LocalBackend backend(QUILLBY_BUNDLE_FOLDER);
    SignInLearnerWhoHasFinished();
    Readings readings;
    for (const Scenario& scenario : SCENARIOS) {
        const auto needsIt = [&](const Row& row) { return row.scenarios.contains(scenario.name); };
        // Skips a scenario that no chosen row needs: asking for "tap" alone runs only "games".
        // What that records for other rows is not printed.
        for (int run = 0; run < scenario.runs && std::ranges::any_of(rows, needsIt); ++run)
            RunInOwnProcess(scenario, readings);
    }
    bool allHold = true;
    // The compound assignment does not short-circuit, so the remaining rows are still printed
    // after one is over its limit.
    for (const Row& row : rows)
        allHold &= Print(row, readings[row.name], listsEach);
    // 1 means a limit was exceeded; 2 is kept for wrong usage and for errors.
    return allHold ? 0 : 1;
}

} // namespace
} // namespace Quillby

int main(int argc, char** argv)
{
    using namespace Quillby;

    const auto scenario = std::ranges::find(SCENARIOS, qEnvironmentVariable(SCENARIO_VARIABLE), &Scenario::name);
    std::optional<QTemporaryDir> scratch;
    // Only the parent makes the scratch folder; the scenario processes inherit these variables and
    // so share it. They are set before QGuiApplication is constructed, which reads the platform
    // from them. The folder is declared ahead of the application and engine, so it is removed
    // after both are gone.
    if (scenario == SCENARIOS.end()) {
        scratch.emplace();
        for (const char* folder : {"QUILLBY_DATA_DIR", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"})
            qputenv(folder, scratch->path().toLocal8Bit());
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_QUICK_BACKEND", "software");
        qputenv("ALSOFT_DRIVERS", "none");
    }
    Engine::PrepareProcess();
    SetApplicationIdentity();
    Log::SetPrintLevel(LogLevel::Warning);
    // A fixed seed gives each process the same sequence.
    RandomSource::Seed(0);
    const QGuiApplication application(argc, argv);
    const Engine engine;
    try {
        if (scenario == SCENARIOS.end())
            return Measure(QGuiApplication::arguments().mid(1));
        scenario->run();
        return 0;
    } catch (const std::exception& error) {
        // In a scenario's process this exit code makes RunInOwnProcess throw in the parent.
        fmt::print(stderr, "quillby-bench: {}\n", error.what());
        return 2;
    }
}
