#include "engine/device/UrlOpener.h"

#include "engine/base/Log.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include <utility>

namespace Quillby {

static RecordingUrlOpener* recorder = nullptr;

namespace {

void ReportNotOpened(const QUrl& link)
{
    // The log may leave the device, and a query may say who asked.
    Log::Warning("Nothing on this device opens {}", link.toString(QUrl::RemoveQuery));
    UrlOpener::OnNotOpened().Raise(link.toString());
}

#if defined(Q_OS_LINUX) && !defined(Q_OS_ANDROID)
/// A link opener that is still running when the app quits is let go: the browser that it keeps in the foreground is
/// the user's, and its exit is no one's to hear of. A QProcess ends its process when it is destroyed, so the ones let
/// go are held here, never destroyed.
void LetGoAtQuit(QProcess* process)
{
    static auto* const released = new QList<QProcess*>;
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, process, [process] {
        QObject::disconnect(process, nullptr, nullptr, nullptr);
        process->setParent(nullptr);
        released->append(process);
    });
}

/// Qt hands a link to the desktop's link opener and counts it opened once the opener has started, although it may
/// then find nothing that opens the link. Only its exit status tells, so it is awaited. A browser that the opener
/// keeps in the foreground keeps it running, and that counts as opened.
bool OpenWithLinkOpener(const QUrl& link)
{
    const QString opener = QStandardPaths::findExecutable("xdg-open");
    if (opener.isEmpty())
        return false;
    auto* process = new QProcess(QCoreApplication::instance());
    process->setProgram(opener);
    process->setArguments({link.toString(QUrl::FullyEncoded)});
    // It lists every browser it tried and missed, which says nothing that the warning does not.
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(process, &QProcess::finished, process, [process, link](int code, QProcess::ExitStatus status) {
        if (status != QProcess::NormalExit || code != 0)
            ReportNotOpened(link);
        process->deleteLater();
    });
    QObject::connect(process, &QProcess::errorOccurred, process, [process, link](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        ReportNotOpened(link);
        process->deleteLater();
    });
    LetGoAtQuit(process);
    process->start();
    return true;
}
#else
bool OpenWithLinkOpener(const QUrl&)
{
    return false;
}
#endif

} // namespace

void UrlOpener::Open(const QString& url)
{
    if (recorder)
        recorder->urls.append(url);
    const QUrl link(url);
    if (recorder ? recorder->opens : (OpenWithLinkOpener(link) || QDesktopServices::openUrl(link)))
        return;
    ReportNotOpened(link);
}

Event<const QString&>& UrlOpener::OnNotOpened()
{
    static Event<const QString&> event;
    return event;
}

RecordingUrlOpener::RecordingUrlOpener() : outer(std::exchange(recorder, this)) {}

RecordingUrlOpener::~RecordingUrlOpener()
{
    recorder = outer;
}

} // namespace Quillby
