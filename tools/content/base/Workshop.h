#pragma once

#include <QHash>
#include <QStringList>
#include <chrono>
#include <functional>
#include <vector>

namespace Quillby {

/// A file in the workshop's cache. Its name is the hash of all that goes into it, so the name is known before the
/// file is made and the file never changes afterwards.
struct Artifact {
    QString path;

    explicit operator bool() const { return !path.isEmpty(); }
    QString Suffix() const { return path.section('.', -1); }
};

struct Recipe {
    /// What the file is, for people.
    QString label;
    QString suffix;
    /// Everything besides the inputs that decides the result. It opens with the recipe's kind and a revision number:
    /// raise the number when the code of `make` starts to give a different file.
    QStringList settings;
    std::vector<Artifact> inputs;
    /// Writes the file. It runs in a process of its own once the inputs exist, and may leave scratch files beside it.
    std::function<void(const QString& path)> make;
    /// Set for a file that is slow to make: what it shares with its versions that differ only in artwork.
    QStringList likeness = {};
};

/// Makes files from recipes, in parallel and only when the cache lacks them. A finished file is renamed into place, so
/// any number of builds can share one cache.
///
/// Each job is a forked process because the speech synthesiser keeps global state, random numbers included. The
/// calling process must therefore have no other threads.
class Workshop {
public:
    /// While the cache holds a file of this name, the latest version of a slow file stands in for one that differs
    /// only in artwork. That spares an artist minutes of waiting at every stroke.
    static constexpr auto DRAFT_MARKER = "drafts";

    explicit Workshop(QString cacheFolder);

    /// Notes the recipe for the next Run(). Nothing is written.
    Artifact Plan(Recipe recipe);
    Artifact Store(const QByteArray& bytes, const QString& suffix);
    Artifact Import(const QString& file);

    /// Makes all that has been planned and is missing, showing progress under the title. Throws if a job fails. What
    /// was planned and already there is marked as used now.
    void Run(const QString& title);
    /// Removes the files that no build has used for so long, and what jobs that were cut short left behind.
    void Sweep(std::chrono::days unused = std::chrono::days(30)) const;

private:
    struct Job {
        Recipe recipe;
        Artifact result;
    };

    void Make(const Job& job) const;
    QString LatestLink(const Recipe& recipe) const;
    void NoteAsLatest(const Job& job) const;

    QString cacheFolder;
    bool takesDrafts;
    std::vector<Job> jobs;
    QHash<QString, Artifact> planned;
    QHash<QString, Artifact> imported;
};

} // namespace Quillby
