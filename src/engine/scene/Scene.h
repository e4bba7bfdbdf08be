#pragma once

// The one scene: its stage, and how objects come into it. The toolkit's CreateChild is built on this.

#include "engine/scene/SceneObject.h"

#include <QQmlComponent>

namespace Quillby {

/// A QML file, or a `Component {}` inside one, whose root is a scene object.
using Template = QQmlComponent;

namespace Scene {

/// The parent of every root object. It fills the window.
SceneObject* Stage();

/// An empty object that fills `parent`; a root object when that is null.
SceneObject* CreateObject(const QString& name, QQuickItem* parent = nullptr);

/// Builds the template under `parent`, placed as it is authored, and wakes its behaviours. It is named by its
/// `objectName`, or else after its file. A broken or incompletely wired template throws an error that names the file.
SceneObject* Instantiate(Template* source, QQuickItem* parent = nullptr, const QVariantMap& properties = {});

/// Lays `item` out now when it waits to be, for code that reads its size within the frame. Qt's own call lays it out
/// again even when nothing has changed.
void EnsurePolished(QQuickItem& item);

/// The topmost item that would take a press at this window point, or null.
QQuickItem* ItemUnder(QPointF windowPoint);

/// Carries out the destructions asked for so far. The frame loop does this at the end of every frame.
void DestroyPending();

} // namespace Scene
} // namespace Quillby
