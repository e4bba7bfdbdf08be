/*
 * Creates scene objects from templates, finds the item under a point and destroys objects in two
 * stages. Instantiate builds the object, attaches it to its parent and wakes its behaviours last.
 * Destroy only marks and queues; DestroyPending later ends the behaviours, takes the object off
 * the stage and deletes it.
 */
#include "engine/scene/Scene.h"

#include "engine/Engine.h"
#include "engine/base/Errors.h"
#include "engine/base/Format.h"
#include "engine/scene/BehaviourSchedule.h"

#include <QFileInfo>
#include <QQmlContext>
#include <QtQml/private/qqmldata_p.h>
#include <QtQuick/private/qquickitem_p.h>

namespace Quillby {
namespace {

QList<QPointer<QObject>>& Doomed()
{
    // Weak pointers, so an object queued twice, or deleted along with its parent, is simply null
    // when its turn comes.
    static QList<QPointer<QObject>> objects;
    return objects;
}

void AwakenTree(const SceneObject& object)
{
    for (const SceneObject* child : object.Children())
        AwakenTree(*child);
    for (Behaviour* behaviour : object.GetComponents<Behaviour>())
        BehaviourSchedule::Awaken(*behaviour);
}

/// Leaving the window takes away the keyboard and the pointer. Qt would do that from the last destructor, and those
/// who hear of it would look at a half-destroyed tree.
void TakeOffStage(SceneObject& root)
{
    for (SceneObject* part : root.GetComponentsInChildren<SceneObject>(true)) {
        if (part->SortingOrder() != 0)
            part->SetSortingOrder(0);
    }
    root.setParentItem(nullptr);
}

void DestroyNow(QObject* root)
{
    auto* object = qobject_cast<SceneObject*>(root);
    const QList<QObject*> components = object ? object->ComponentsInChildren(true) : QList{root};
    // Weak copies, because an OnDestroy run by this loop may delete components further along.
    for (const QPointer<QObject>& component : QList<QPointer<QObject>>(components.begin(), components.end())) {
        if (auto* behaviour = qobject_cast<Behaviour*>(component))
            BehaviourSchedule::End(*behaviour);
        else if (component)
            CancelTasksOf(*component);
    }
    // Stops the templates' bindings, which would otherwise run against half-destroyed neighbours.
    QQmlData::markAsDeleted(root);
    if (object)
        TakeOffStage(*object);
    delete root;
}

QQuickItem* TopmostUnder(QQuickItem& item, QPointF windowPoint)
{
    if (!item.isVisible() || !item.isEnabled())
        return nullptr;
    // Children may reach outside an item, so a miss rules them out only when the item clips.
    const bool isInside = item.contains(item.mapFromScene(windowPoint));
    if (item.clip() && !isInside)
        return nullptr;
    const QList<QQuickItem*> children = QQuickItemPrivate::get(&item)->paintOrderChildItems();
    // Backwards through the paint order, so what is drawn last, on top, is asked first.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (QQuickItem* hit = TopmostUnder(**child, windowPoint))
            return hit;
    }
    return isInside && item.acceptedMouseButtons().testFlag(Qt::LeftButton) ? &item : nullptr;
}

} // namespace

void Destroy(QObject* object)
{
    // Marked at once, although the object lives on until DestroyPending.
    if (auto* sceneObject = qobject_cast<SceneObject*>(object))
        sceneObject->isDoomed = true;
    if (object)
        Doomed() << object;
}

SceneObject* Scene::Stage()
{
    return Engine::Instance().Stage();
}

SceneObject* Scene::CreateObject(const QString& name, QQuickItem* parent)
{
    auto* object = new SceneObject(parent ? parent : Stage());
    object->SetName(name);
    object->FillParent();
    return object;
}

SceneObject* Scene::Instantiate(Template* source, QQuickItem* parent, const QVariantMap& properties)
{
    if (!source)
        throw Exception("Loaded object cannot be null");
    const auto failure = [source](const QString& reason) {
        return Exception(Format("Cannot instantiate {}: {}", source->url(), reason.trimmed()));
    };

    QQmlContext* context = source->creationContext();
    // The unique_ptr deletes the half-made object if anything below throws, until release() hands
    // it over.
    std::unique_ptr<QObject> created{
        source->isReady() ? source->beginCreate(context ? context : source->engine()->rootContext()) : nullptr};
    if (!created)
        throw failure(source->errorString());
    auto* object = qobject_cast<SceneObject*>(created.get());
    if (object) {
        // Done between beginCreate and completeCreate, so bindings and completion handlers already
        // find the parent in place.
        object->setParent(parent ? parent : Stage());
        object->setParentItem(parent ? parent : Stage());
    }
    source->setInitialProperties(created.get(), properties);
    source->completeCreate();
    if (source->isError())
        throw failure(source->errorString());
    if (!object)
        throw failure("its root is not a scene object");

    // Keeps the QML engine's garbage collector from deleting the object.
    QQmlEngine::setObjectOwnership(created.release(), QQmlEngine::CppOwnership);
    // An unnamed object made from Door.qml is called "Door".
    if (object->Name().isEmpty())
        object->SetName(QFileInfo(source->url().path()).baseName());
    // Last, so that every Awake finds the properties, the parent and the name set.
    AwakenTree(*object);
    return object;
}

void Scene::EnsurePolished(QQuickItem& item)
{
    if (QQuickItemPrivate::get(&item)->polishScheduled)
        item.ensurePolished();
}

QQuickItem* Scene::ItemUnder(QPointF windowPoint)
{
    return TopmostUnder(*Stage(), windowPoint);
}

void Scene::DestroyPending()
{
    // Each OnDestroy may doom further objects; they join the list and go in this same call.
    while (!Doomed().isEmpty()) {
        if (QObject* object = Doomed().takeFirst())
            DestroyNow(object);
    }
}

} // namespace Quillby
