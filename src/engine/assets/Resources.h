#pragma once

// The built-in resources, addressed by a path without extension: "Core/LoadingView". They are what is authored under
// assets/resources together with what the content builder generates.

#include "engine/async/Event.h"
#include "engine/base/Types.h"

#include <QJsonDocument>
#include <QQmlComponent>

namespace Quillby {

using Template = QQmlComponent;

namespace Resources {

/// share/quillby beside the executable's bin folder.
QString ShareFolder();
/// Adds a folder that is searched before the others.
void AddFolder(const QString& folder);

/// The file at `path` with one of the extensions; empty when there is none.
QUrl Find(const QString& path, const QStringList& extensions);
/// The paths of the resources directly in `folder`, sorted.
QStringList List(const QString& folder);
/// A name that QFile opens, for a local or a mounted ("qrc:") address.
QString FileName(const QUrl& url);

// Each of these gives an empty result when the resource is missing; the caller knows whether that is an error.

Sprite LoadSprite(const QString& path);
/// From a .txt or .json file.
std::optional<QString> LoadText(const QString& path);
/// A malformed file is logged and gives a null document.
QJsonDocument LoadJson(const QString& path);
/// Compiled once and kept. A broken template is returned all the same: instantiating it says what is wrong.
Template* LoadTemplate(const QString& path);
/// A template from outside the built-in resources. Its instances may outlive it.
std::shared_ptr<Template> CompileTemplate(const QUrl& url);

/// In the next frame, once destroyed objects are gone, drops the cached data that nothing uses.
void UnloadUnusedAssets();
/// Raised by that, for whatever keeps a cache.
Event<>& OnUnloadUnused();

} // namespace Resources
} // namespace Quillby
