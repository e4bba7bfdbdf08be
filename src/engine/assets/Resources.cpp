/*
 * Finds resources by extensionless path and loads them as sprites, text, JSON or QML templates.
 * The loaders share one ordered folder list, so a folder added in front changes what later
 * searches find. Templates are cached by path, while text and JSON are read again on each call.
 * Unloading has two passes, one early in the next frame and one after a frame has been shown.
 */
#include "engine/assets/Resources.h"

#include "engine/Engine.h"
#include "engine/async/FrameLoop.h"
#include "engine/base/Log.h"

#include <QCoreApplication>
#include <QDir>
#include <QQmlEngine>
#include <QQmlFile>
#include <QQuickWindow>

#include <malloc.h>

namespace Quillby::Resources {
namespace {

QStringList& Folders()
{
    static QStringList folders{ShareFolder() + "/resources", ShareFolder() + "/generated", ShareFolder() + "/texts"};
    return folders;
}

} // namespace

QString ShareFolder()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/quillby");
}

void AddFolder(const QString& folder)
{
    Folders().prepend(folder);
}

QUrl Find(const QString& path, const QStringList& extensions)
{
    // Folder order outranks extension order: a png in the first folder wins over an svg in the
    // second.
    for (const QString& folder : std::as_const(Folders())) {
        for (const QString& extension : extensions) {
            if (const QString file = folder + '/' + path + '.' + extension; QFile::exists(file))
                return QUrl::fromLocalFile(file);
        }
    }
    return {};
}

QStringList List(const QString& folder)
{
    QStringList paths;
    for (const QString& root : std::as_const(Folders())) {
        for (const QFileInfo& file : QDir(root + '/' + folder).entryInfoList(QDir::Files))
            paths << QDir::cleanPath(folder + '/' + file.completeBaseName());
    }
    paths.sort();
    // The same name in two folders, or as both svg and png, yields one path.
    paths.removeDuplicates();
    return paths;
}

QString FileName(const QUrl& url)
{
    return QQmlFile::urlToLocalFileOrQrc(url);
}

Sprite LoadSprite(const QString& path)
{
    return Find(path, {"svg", "png", "jpg"});
}

std::optional<QString> LoadText(const QString& path)
{
    const QUrl url = Find(path, {"json", "txt"});
    QFile file(url.toLocalFile());
    if (url.isEmpty() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // An empty file gives an empty string, not nullopt.
    return QString::fromUtf8(file.readAll());
}

QJsonDocument LoadJson(const QString& path)
{
    const std::optional<QString> text = LoadText(path);
    if (!text)
        return {};
    QJsonParseError error;
    QJsonDocument document = QJsonDocument::fromJson(text->toUtf8(), &error);
    if (document.isNull())
        Log::Error("Resource {} is not valid JSON: {}", path, error.errorString());
    return document;
}

Template* LoadTemplate(const QString& path)
{
    static QHash<QString, QPointer<Template>> templates;
    // A missing template leaves a null entry, so the next call searches again. A folder added
    // later does not replace a template already cached without error.
    QPointer<Template>& cached = templates[path];
    // A component remembers a failed creation, and would refuse every later one.
    if (!cached || cached->isError()) {
        QQmlEngine* qml = &Engine::Instance().Qml();
        const QUrl url = Find(path, {"qml"});
        cached = url.isEmpty() ? nullptr : new Template(qml, url, qml);
    }
    return cached;
}

std::shared_ptr<Template> CompileTemplate(const QUrl& url)
{
    QQmlEngine* qml = &Engine::Instance().Qml();
    // The engine is its parent as well, in case the last holder outlives it.
    auto* compiled = new Template(qml, url, qml);
    // The guard turns null if the engine deletes the template first, and the deleter then deletes
    // nothing.
    return {compiled, [guard = QPointer(compiled)](Template*) { delete guard.data(); }};
}

void UnloadUnusedAssets()
{
    static bool isScheduled = false;
    if (std::exchange(isScheduled, true))
        return;
    FrameLoop::Post(&Engine::Instance(), [] {
        // Cleared before the event, so a handler that asks for another unload gets one in the
        // following frame.
        isScheduled = false;
        OnUnloadUnused().Raise();
        // Runs after the handlers, so that objects they let go of can be collected, and before the
        // trim, so that components those objects used can go too.
        Engine::Instance().Qml().collectGarbage();
        Engine::Instance().Qml().trimComponentCache();
        malloc_trim(0);
        // The drawing of a scene that was left lets go of its images only as the next frame is drawn without it.
        static bool isAwaitingFrame = false;
        // One connection waits at a time, however many passes run before a frame is swapped.
        if (std::exchange(isAwaitingFrame, true))
            return;
        QObject::connect(
            &Engine::Instance().Window(), &QQuickWindow::frameSwapped, &Engine::Instance(),
            [] {
                isAwaitingFrame = false;
                OnUnloadUnused().Raise();
                malloc_trim(0);
            },
            Qt::SingleShotConnection);
    });
}

Event<>& OnUnloadUnused()
{
    static Event<> event;
    return event;
}

} // namespace Quillby::Resources
