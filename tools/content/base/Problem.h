#pragma once

#include <QString>
#include <QStringList>
#include <stdexcept>

namespace Quillby {

/// A place in an authored file. Lines count from 1.
struct Place {
    QString file;
    int line = 1;
};

/// Something an author has to mend. Its text is "file:line: reason", which editors can jump to.
class Problem : public std::runtime_error {
public:
    Problem(const Place& place, const QString& reason)
        : std::runtime_error(QString("%1:%2: %3").arg(place.file, QString::number(place.line), reason).toStdString())
    {
    }
};

/// Gathers problems, so that one run reports every bad entry instead of the first.
class Problems {
public:
    template <typename Step>
    void Collect(Step&& step)
    {
        try {
            step();
        } catch (const Problem& problem) {
            if (!messages.contains(problem.what()))
                messages << problem.what();
        }
    }

    const QStringList& Messages() const { return messages; }
    bool Any() const { return !messages.isEmpty(); }

private:
    QStringList messages;
};

/// A fault of the machine rather than of the content: a missing tool, a full disk.
[[noreturn]] inline void Fail(const QString& reason)
{
    throw std::runtime_error(reason.toStdString());
}

} // namespace Quillby
