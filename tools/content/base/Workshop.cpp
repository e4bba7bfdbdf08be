/*
 * Makes files by recipe and keeps them in a cache under names derived from what went into them.
 * Plan() only settles an artifact's path and queues a job; Run() later makes the missing ones in
 * child processes, inputs before the things made from them. An artifact's file can therefore be
 * relied on only after a Run() that succeeded. Sweep() then clears out what builds have stopped
 * using.
 */
#include "base/Workshop.h"

#include "base/Files.h"
#include "base/Problem.h"

#include <QDir>
#include <QLockFile>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <list>
#include <sys/wait.h>
#include <unistd.h>

namespace Quillby {

namespace {

constexpr int KEY_LENGTH = 32;
constexpr qsizetype PROGRESS_STEPS = 10;
/// Jobs at once for each processor. A video's painter and its encoder each wait for the other at times, and so do
/// jobs and the programs they run, so one job a processor would leave them idle.
constexpr int JOBS_A_PROCESSOR = 2;

QString KeyOf(const QStringList& texts)
{
    // The null character keeps the borders between texts: without it, "ab", "c" and "a", "bc"
    // would share a key.
    return Files::Sha256(texts.join(QChar(0)).toUtf8()).left(KEY_LENGTH);
}

/// Sweep() keeps a file by the time it was last written, which a build that uses it sets to now.
void MarkUsed(const QString& path)
{
    std::error_code ignored;
    std::filesystem::last_write_time(path.toStdString(), std::filesystem::file_time_type::clock::now(), ignored);
}

void ShowProgress(const QString& title, qsizetype done, qsizetype total)
{
    // Prints only when another tenth is reached. Of 25 jobs, the second is silent (20/25 and 10/25
    // are both 0) and the third prints (30/25 is 1). `total` must not be zero.
    if (done * PROGRESS_STEPS / total == (done - 1) * PROGRESS_STEPS / total)
        return;
    std::printf("%s: %lld of %lld\n", qPrintable(title), done, total);
    std::fflush(stdout);
}

} // namespace

Workshop::Workshop(QString cacheFolder)
    : cacheFolder(std::move(cacheFolder)), takesDrafts(QFile::exists(this->cacheFolder + '/' + DRAFT_MARKER))
{
}

QString Workshop::LatestLink(const Recipe& recipe) const
{
    return cacheFolder + "/latest/" + KeyOf(recipe.likeness);
}

void Workshop::NoteAsLatest(const Job& job) const
{
    if (job.recipe.likeness.isEmpty())
        return;
    const QString link = LatestLink(job.recipe);
    if (QFile::symLinkTarget(link) == job.result.path)
        return;
    QDir().mkpath(QFileInfo(link).path());
    // QFile::link() does not replace an existing link, so the old one has to go first.
    QFile::remove(link);
    QFile::link(job.result.path, link);
}

Artifact Workshop::Plan(Recipe recipe)
{
    QStringList identity = recipe.settings;
    // An input's file name is itself a key, so a change in its settings changes the key of
    // everything made from it.
    for (const Artifact& input : recipe.inputs)
        identity << input.path.section('/', -1);
    const QString key = KeyOf(identity) + '.' + recipe.suffix;
    Artifact& result = planned[key];
    if (!result) {
        result.path = cacheFolder + '/' + key.left(2) + '/' + key;
        // With drafts allowed, an earlier result of the same likeness serves while the exact one
        // is absent. Run() then finds the file there and makes nothing.
        if (takesDrafts && !recipe.likeness.isEmpty() && !QFile::exists(result.path) &&
            QFile::exists(LatestLink(recipe)))
            result.path = QFile::symLinkTarget(LatestLink(recipe));
        // Queued even if the file exists, so that Run() can mark it as used.
        jobs.push_back({std::move(recipe), result});
    }
    return result;
}

Artifact Workshop::Store(const QByteArray& bytes, const QString& suffix)
{
    return Plan({.label = "a ." + suffix + " file",
                 .suffix = suffix,
                 .settings = {"bytes", Files::Sha256(bytes)},
                 .inputs = {},
                 .make = [bytes](const QString& path) { Files::Write(path, bytes); }});
}

Artifact Workshop::Import(const QString& file)
{
    Artifact& artifact = imported[file];
    // A file is read once per workshop; later calls for the same path answer the same artifact.
    if (!artifact)
        artifact = Store(Files::Read(file), QFileInfo(file).suffix());
    return artifact;
}

// Runs in a child process of Run(). Whatever it throws is printed there and fails the job.
void Workshop::Make(const Job& job) const
{
    QDir().mkpath(QFileInfo(job.result.path).path());
    // Another build that shares the cache may be making the same file: wait for it rather than do the work twice.
    QLockFile lock(job.result.path + ".lock");
    // A job may take long, so its lock must not lapse by age while it is still at work.
    lock.setStaleLockTime(0);
    if (lock.lock() && QFile::exists(job.result.path))
        return;
    // The scratch folder lies inside the cache so that the rename below stays on one file system.
    // Others then see either no result or a whole one.
    const QTemporaryDir scratch(cacheFolder + "/scratch-XXXXXX");
    if (!scratch.isValid())
        Fail("cannot write to " + cacheFolder);
    const QString draft = scratch.filePath("result." + job.recipe.suffix);
    job.recipe.make(draft);
    if (std::rename(qUtf8Printable(draft), qUtf8Printable(job.result.path)) != 0)
        Fail("nothing was written");
}

void Workshop::Run(const QString& title)
{
    std::list<Job> waiting;
    QSet<QString> missing;
    for (Job& job : std::exchange(jobs, {})) {
        if (QFile::exists(job.result.path)) {
            MarkUsed(job.result.path);
            NoteAsLatest(job);
        } else {
            missing << job.result.path;
            // Only files that are absent become work, and `missing` holds their paths until they
            // are made.
            waiting.push_back(std::move(job));
        }
    }
    const auto isReady = [&](const Job& job) {
        return std::ranges::none_of(job.recipe.inputs, [&](const Artifact& in) { return missing.contains(in.path); });
    };

    const qsizetype total = missing.size();
    QHash<pid_t, Job> running;
    QStringList failed;
    // A child gets a copy of the output buffers, so they are emptied before the first fork.
    std::fflush(nullptr);
    while (true) {
        // After a failure no new job starts, but those already running are still waited for. Four
        // processors allow eight at once.
        while (failed.isEmpty() && running.size() < JOBS_A_PROCESSOR * QThread::idealThreadCount()) {
            const auto next = std::ranges::find_if(waiting, isReady);
            // Nothing is ready: what is left needs the result of a job that is still running.
            if (next == waiting.end())
                break;
            const pid_t child = fork();
            if (child < 0)
                Fail("cannot start a job");
            if (child == 0) {
                try {
                    Make(*next);
                } catch (const std::exception& error) {
                    std::fprintf(stderr, "%s\n", error.what());
                    _exit(1);
                }
                // _exit() ends the child without the parent's exit handlers and keeps it from
                // carrying on with this loop.
                _exit(0);
            }
            running.insert(child, std::move(*next));
            waiting.erase(next);
        }
        if (running.isEmpty())
            break;
        int status = 0;
        const pid_t ended = wait(&status);
        if (!running.contains(ended))
            continue;
        const Job job = running.take(ended);
        if (status != 0) {
            // Its path stays in `missing`, so nothing that needs it could become ready.
            failed << job.recipe.label;
            continue;
        }
        NoteAsLatest(job);
        missing.remove(job.result.path);
        ShowProgress(title, total - missing.size(), total);
    }
    if (!failed.isEmpty())
        Fail("could not make " + failed.join(", "));
}

void Workshop::Sweep(std::chrono::days unused) const
{
    namespace fs = std::filesystem;
    const auto now = fs::file_time_type::clock::now();
    std::error_code error;
    // Errors are passed over throughout, as a file that cannot be removed now can wait for a later
    // sweep.
    for (const fs::directory_entry& entry : fs::directory_iterator(cacheFolder.toStdString(), error)) {
        const QString name = QString::fromStdString(entry.path().filename().string());
        // Scratch folders normally vanish with their job. One older than a day was left by a job
        // that was cut short, while a younger one may still be in use.
        if (name.startsWith("scratch-") && entry.last_write_time(error) < now - std::chrono::days(1)) {
            fs::remove_all(entry.path(), error);
        } else if (name.size() == 2 && entry.is_directory(error)) {
            for (const fs::directory_entry& file : fs::directory_iterator(entry.path(), error))
                if (file.last_write_time(error) < now - unused)
                    fs::remove(file.path(), error);
        } else if (name == "latest") {
            // A link whose file is gone would only be passed over.
            for (const fs::directory_entry& link : fs::directory_iterator(entry.path(), error))
                if (!fs::exists(link.path(), error))
                    fs::remove(link.path(), error);
        }
    }
}

} // namespace Quillby
