#include "engine/device/DeepLinks.h"

#include "engine/device/AppFacts.h"
#include "engine/device/DataFolder.h"

#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace Quillby::DeepLinks {

namespace {

QString& StoredLaunchUrl()
{
    static QString url;
    return url;
}

/// A desktop entry escapes an argument twice: once for the command line and once for the file.
QString QuotedForDesktopEntry(QString argument)
{
    argument.replace(QRegularExpression(R"((["`$\\]))"), R"(\\1)");
    return '"' + argument.replace('\\', R"(\\)").replace('\n', R"(\n)").replace('%', "%%") + '"';
}

} // namespace

QString LaunchUrl()
{
    return StoredLaunchUrl();
}

void SetLaunchUrl(const QString& url)
{
    StoredLaunchUrl() = url;
}

Event<QString>& OnActivated()
{
    static Event<QString> event;
    return event;
}

void Activate(const QString& url)
{
    SetLaunchUrl(url);
    OnActivated().Raise(url);
}

void RegisterScheme(const QString& scheme)
{
    if (DataFolder::IsSelfContained())
        return;

    // An installation's own entry registers the scheme. One written here by the same name would hide it from menus.
    const QString name = AppFacts::Identifier() + ".desktop";
    if (QFile::exists(QCoreApplication::applicationDirPath() + "/../share/applications/" + name))
        return;

    const QString mimeType = "x-scheme-handler/" + scheme;
    const QByteArray entry =
        QString("[Desktop Entry]\nType=Application\nName=%1\nExec=%2 %u\nMimeType=%3;\nNoDisplay=true\n")
            .arg(QGuiApplication::applicationDisplayName(),
                 QuotedForDesktopEntry(QCoreApplication::applicationFilePath()), mimeType)
            .toUtf8();
    const QString path = QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation) + '/' + name;
    if (DataFolder::Read(path) != entry && DataFolder::Write(path, entry))
        QProcess::startDetached("xdg-mime", {"default", name, mimeType});
}

} // namespace Quillby::DeepLinks
