/*
 * Carries the tree, component and input side of a scene object on top of Qt's item tree. Parents,
 * children and components are found by walking the live Qt objects on each call, so no second tree
 * has to be kept in step. Sorting orders rise through the ancestors as z values, and Restack has
 * to run after a change of order or parent. Pointer input goes to a tracker made on first demand.
 */
#include "engine/scene/SceneObject.h"

#include "engine/scene/BehaviourSchedule.h"
#include "engine/scene/PointerTracker.h"
#include "engine/scene/Scene.h"

#include <QtQuick/private/qquickitem_p.h>

namespace Quillby {
namespace {

constexpr auto LIFT = "quillby_lift";

void CollectChildren(const QQuickItem& item, QList<SceneObject*>& found)
{
    for (QQuickItem* child : item.childItems()) {
        if (auto* object = qobject_cast<SceneObject*>(child))
            found << object;
        else
            CollectChildren(*child, found);
    }
}

void CollectBehaviours(const QObject& holder, QList<QObject*>& found)
{
    for (QObject* child : holder.children()) {
        if (qobject_cast<Behaviour*>(child))
            found << child;
        // Nested scene objects keep their behaviours to themselves; anything else, even a
        // behaviour, is searched further.
        if (!qobject_cast<SceneObject*>(child))
            CollectBehaviours(*child, found);
    }
}

/// Qt stacks only siblings, so each ancestor takes the highest sorting order found under it.
void Restack(QQuickItem* item)
{
    // An order of 5 on a leaf climbs as z 5 until an ancestor's lift comes out unchanged, say 7
    // from another child. Nothing above that one can differ, so the climb ends.
    for (; item; item = item->parentItem()) {
        const auto* object = qobject_cast<SceneObject*>(item);
        int lift = object ? object->SortingOrder() : 0;
        for (const QQuickItem* child : item->childItems())
            lift = std::max(lift, child->property(LIFT).toInt());
        if (lift == item->property(LIFT).toInt())
            return;
        item->setProperty(LIFT, lift);
        item->setZ(lift);
    }
}

} // namespace

SceneObject* ObjectOf(const QObject* object)
{
    auto* candidate = const_cast<QObject*>(object);
    // Visual parents come first; an object that is no item, or has no parent item, climbs by
    // QObject ownership.
    while (candidate && !qobject_cast<SceneObject*>(candidate)) {
        const auto* item = qobject_cast<QQuickItem*>(candidate);
        candidate = item && item->parentItem() ? item->parentItem() : candidate->parent();
    }
    return static_cast<SceneObject*>(candidate);
}

SceneObject::SceneObject(QQuickItem* parent) : QQuickItem(parent) {}

SceneObject::~SceneObject()
{
    // The parent item is still set here, as Qt detaches the item only in the base destructor.
    // Clearing the lift first keeps Restack from counting this dying child.
    if (QQuickItem* above = parentItem(); above && property(LIFT).toInt() != 0) {
        setProperty(LIFT, 0);
        Restack(above);
    }
}

bool SceneObject::ActiveSelf() const
{
    // isVisible() is also false under a hidden ancestor, so the item's own flag has to come from
    // Qt's private data.
    return QQuickItemPrivate::get(this)->explicitVisible;
}

bool SceneObject::IsBeingDestroyed() const
{
    return isDoomed || (Parent() && Parent()->IsBeingDestroyed());
}

SceneObject* SceneObject::Parent() const
{
    return ObjectOf(parentItem());
}

QList<SceneObject*> SceneObject::Children() const
{
    QList<SceneObject*> found;
    CollectChildren(*this, found);
    return found;
}

SceneObject* SceneObject::Find(const QString& name) const
{
    for (SceneObject* child : Children()) {
        if (SceneObject* found = child->Name() == name ? child : child->Find(name))
            return found;
    }
    return nullptr;
}

void SceneObject::SetParent(QQuickItem* parent, bool worldPositionStays)
{
    if (!parent)
        parent = Scene::Stage();
    // These depend on the current parent, so they are read before it changes.
    const Vector3 position = Position();
    const Vector3 angles = EulerAngles();
    const Vector3 scale = LossyScale();
    const Vector2 anchored = AnchoredPosition();
    QQuickItem* previous = parentItem();
    setParent(parent);
    setParentItem(parent);
    Restack(previous);
    Restack(parent);
    if (!worldPositionStays)
        return SetAnchoredPosition(anchored);

    // A world scale of 2 under a parent scaled by 4 becomes 0.5 locally. A parent scale of zero
    // allows no such division, so the local scale then stays.
    const Vector3 above = Parent() ? Parent()->LossyScale() : Vector3(1, 1, 1);
    if (above.x() != 0 && above.y() != 0)
        SetLocalScale({scale.x() / above.x(), scale.y() / above.y(), localScale.z()});
    SetEulerAngles(angles);
    SetPosition(position);
}

int SceneObject::SiblingIndex() const
{
    return Parent() ? static_cast<int>(Parent()->Children().indexOf(this)) : 0;
}

void SceneObject::SetSiblingIndex(int index)
{
    QList<SceneObject*> others = Parent() ? Parent()->Children() : QList<SceneObject*>{};
    // With the object itself left out, the index is its final place: A moved to 1 in A, B, C goes
    // before C, giving B, A, C. Qt can restack only items with the same parent item, so objects
    // inside decoration drop out too.
    others.removeIf([this](const SceneObject* other) { return other == this || other->parentItem() != parentItem(); });
    if (others.isEmpty())
        return;
    if (index < others.size())
        stackBefore(others[std::max(index, 0)]);
    else
        stackAfter(others.last());
}

void SceneObject::SetSortingOrder(int order)
{
    sortingOrder = order;
    Restack(this);
}

QList<QObject*> SceneObject::Components() const
{
    QList<QObject*> found{const_cast<SceneObject*>(this)};
    CollectBehaviours(*this, found);
    return found;
}

QList<QObject*> SceneObject::ComponentsInChildren(bool includeInactive) const
{
    QList<QObject*> found = Components();
    for (const SceneObject* child : Children()) {
        if (includeInactive || child->ActiveSelf())
            found << child->ComponentsInChildren(includeInactive);
    }
    return found;
}

void SceneObject::Attach(Behaviour& behaviour)
{
    behaviour.setParent(this);
    BehaviourSchedule::Awaken(behaviour);
}

PointerTracker& SceneObject::Tracker()
{
    if (!tracker) {
        tracker = std::make_unique<PointerTracker>(*this);
        setAcceptedMouseButtons(Qt::LeftButton);
        setAcceptHoverEvents(true);
    }
    return *tracker;
}

PointerEvents& SceneObject::Pointer()
{
    return Tracker().pointer;
}

DragEvents& SceneObject::Drag()
{
    // Lets a drag that starts on a child reach the tracker through childMouseEventFilter.
    setFiltersChildMouseEvents(true);
    return Tracker().drag;
}

void SceneObject::SetBlocksInput(bool blocks)
{
    // Writing false to an object that was not blocking returns before Tracker() could create a
    // tracker and turn pointer input on.
    const bool wasBlocking = std::exchange(blocksInput, blocks);
    if (!blocks && !wasBlocking)
        return;
    const bool takesPointer = Tracker().HasListeners() || blocks;
    setAcceptedMouseButtons(takesPointer ? Qt::LeftButton : Qt::NoButton);
    setAcceptHoverEvents(takesPointer);
}

bool SceneObject::IsReachable() const
{
    if (!isVisible() || IsBeingDestroyed())
        return false;
    // A hit on a descendant or ancestor does not count as covered, nor does a point where no item
    // takes presses.
    const QQuickItem* top = Scene::ItemUnder(mapToScene(boundingRect().center()));
    return !top || top == this || isAncestorOf(top) || top->isAncestorOf(this);
}

void SceneObject::FenceTabChain()
{
    QQuickItemPrivate::get(this)->isTabFence = true;
}

bool SceneObject::contains(const QPointF& point) const
{
    if (hitMargin == 0)
        return QQuickItem::contains(point);
    return boundingRect().adjusted(-hitMargin, -hitMargin, hitMargin, hitMargin).contains(point);
}

void SceneObject::componentComplete()
{
    QQuickItem::componentComplete();
    ApplyAnchors();
    // The order may have been set before there was a parent item, which ended the climb at this
    // object.
    if (sortingOrder != 0)
        Restack(parentItem());
}

bool SceneObject::event(QEvent* event)
{
    return (tracker && tracker->Handle(*event)) || QQuickItem::event(event);
}

bool SceneObject::childMouseEventFilter(QQuickItem* child, QEvent* event)
{
    return tracker && tracker->Intercept(*child, *event);
}

void SceneObject::mouseUngrabEvent()
{
    if (tracker)
        tracker->Release();
}

} // namespace Quillby
