// SceneObject's y-up geometry, kept on top of Qt's y-down x, y, width and height.

#include "engine/scene/Camera.h"
#include "engine/scene/SceneObject.h"

#include <QMatrix4x4>
#include <QScopedValueRollback>

namespace Quillby {

// Turns and scales an item about its pivot. Set folds both into one flat matrix, which applyTo
// multiplies into the matrix Qt passes in.
class PivotTransform : public QQuickTransform {
public:
    using QQuickTransform::QQuickTransform;

    void Set(QPointF pivot, Vector3 scale, Vector3 angles)
    {
        QMatrix4x4 turn;
        // Each call multiplies on the right, so a point is scaled first, then turned about z, x
        // and y. The z angle is negated because a positive turn runs clockwise in Qt's y-down
        // space.
        turn.rotate(angles.y(), 0, 1, 0);
        turn.rotate(angles.x(), 1, 0, 0);
        turn.rotate(-angles.z(), 0, 0, 1);
        turn.scale(scale.x(), scale.y());
        // Seen straight on: turning about x or y only squashes.
        const QTransform flat{turn(0, 0), turn(1, 0), turn(0, 1), turn(1, 1), 0, 0};
        // QTransform products apply from left to right: the pivot goes to the origin and back, and
        // so stays fixed. Scaled by 2 about x 50, a point at 60 goes to 10, 20 and then 70.
        transform =
            QTransform::fromTranslate(-pivot.x(), -pivot.y()) * flat * QTransform::fromTranslate(pivot.x(), pivot.y());
        update();
    }

    void applyTo(QMatrix4x4* matrix) const override
    {
        QMatrix4x4 own{transform};
        own.optimize();
        *matrix *= own;
    }

private:
    QTransform transform;
};

Vector2 SceneObject::ParentSize() const
{
    return parentItem() ? Vector2(QPointF(parentItem()->width(), parentItem()->height())) : Vector2{};
}

/// Where an anchored position of zero puts the pivot, from the parent's bottom left.
Vector2 SceneObject::AnchorPoint() const
{
    // In a parent 200 wide, anchors at 0.25 and 0.75 give 100 with pivot 0.5, and 50 with pivot 0.
    return ParentSize() * (anchorMin + (anchorMax - anchorMin) * pivot);
}

QPointF SceneObject::PivotInItem() const
{
    return {width() * pivot.x(), height() * (1 - pivot.y())};
}

/// Hands the placement over to the rectangle transform, as it stands.
void SceneObject::Anchor()
{
    // Before completion x and y are not final, so only a value already given counts, or else zero.
    anchoredPosition = isComponentComplete() ? AnchoredPosition() : anchoredPosition.value_or(Vector2{});
    FollowParent();
}

void SceneObject::FollowParent()
{
    // The old connections go first, or a resize of a former parent would still move the object.
    for (const auto& connection : parentResized)
        disconnect(connection);
    if (anchoredPosition && parentItem()) {
        parentResized = {connect(parentItem(), &QQuickItem::widthChanged, this, &SceneObject::ApplyAnchors),
                         connect(parentItem(), &QQuickItem::heightChanged, this, &SceneObject::ApplyAnchors)};
    }
}

void SceneObject::ApplyAnchors()
{
    if (!anchoredPosition || !isComponentComplete())
        return;
    {
        // The setters below lead to geometryChange, which would otherwise take these changes for
        // Qt's own and rewrite the stored values.
        const QScopedValueRollback applying{isApplyingAnchors, true};
        const Vector2 span = anchorMax - anchorMin;
        const Vector2 size = ParentSize() * span + sizeDelta.value_or(Vector2{});
        if (sizeDelta || span.x() != 0)
            setWidth(size.x());
        if (sizeDelta || span.y() != 0)
            setHeight(size.y());
        const Vector2 point = AnchorPoint() + *anchoredPosition;
        // The size is set first because PivotInItem depends on it. A point 30 above the bottom of
        // a parent 100 high lies 70 below its top.
        setPosition(QPointF(point.x(), ParentSize().y() - point.y()) - PivotInItem());
    }
    Q_EMIT placementChanged();
}

void SceneObject::ApplyPose()
{
    if (!pose) {
        pose = new PivotTransform(this);
        pose->appendToItem(this);
    }
    pose->Set(PivotInItem(), localScale, localEulerAngles);
}

void SceneObject::geometryChange(const QRectF& now, const QRectF& before)
{
    QQuickItem::geometryChange(now, before);
    const bool wasResized = now.size() != before.size();
    if (pose && wasResized)
        ApplyPose();
    if (isApplyingAnchors || !isComponentComplete())
        return;
    // Qt's own means have moved or sized the object; the rectangle transform follows them.
    if (anchoredPosition && now.topLeft() != before.topLeft()) {
        // AnchoredPosition returns the stored value while there is one, so it is cleared to get
        // the position from x and y.
        anchoredPosition.reset();
        anchoredPosition = AnchoredPosition();
    }
    // The new size has to be stored before ApplyAnchors runs, which would put the old one back.
    if (sizeDelta && wasResized)
        sizeDelta = Size() - ParentSize() * (anchorMax - anchorMin);
    if (anchoredPosition && wasResized)
        ApplyAnchors();
    else
        Q_EMIT placementChanged();
}

void SceneObject::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem::itemChange(change, data);
    if (change == ItemParentHasChanged && data.item) {
        FollowParent();
        ApplyAnchors();
    }
}

void SceneObject::SetAnchorMin(Vector2 value)
{
    // The offset is taken from the old anchors and then counted from the new, so the object moves
    // with its anchor point.
    Anchor();
    anchorMin = value;
    ApplyAnchors();
}

void SceneObject::SetAnchorMax(Vector2 value)
{
    Anchor();
    anchorMax = value;
    ApplyAnchors();
}

void SceneObject::SetPivot(Vector2 value)
{
    const Vector2 position = AnchoredPosition();
    pivot = value;
    if (pose)
        ApplyPose();
    // Before completion this would take the placement away from a template that uses x and y.
    if (isComponentComplete())
        SetAnchoredPosition(position);
}

Vector2 SceneObject::AnchoredPosition() const
{
    if (anchoredPosition)
        return *anchoredPosition;
    // An item 20 by 20 at (40, 30) in a parent 100 by 100 has its centre 60 above the bottom, so
    // with centred anchors and pivot this gives (0, 10).
    const QPointF point = position() + PivotInItem();
    return Vector2(QPointF(point.x(), ParentSize().y() - point.y())) - AnchorPoint();
}

void SceneObject::SetAnchoredPosition(Vector2 value)
{
    // An object placed by Qt's means stays so and is moved by the difference, with y flipped.
    if (!anchoredPosition && isComponentComplete()) {
        const Vector2 move = value - AnchoredPosition();
        return setPosition(position() + QPointF(move.x(), -move.y()));
    }
    if (!anchoredPosition)
        Anchor();
    anchoredPosition = value;
    ApplyAnchors();
}

Vector2 SceneObject::SizeDelta() const
{
    return sizeDelta.value_or(Size() - ParentSize() * (anchorMax - anchorMin));
}

void SceneObject::SetSizeDelta(Vector2 value)
{
    if (!anchoredPosition && isComponentComplete()) {
        // Setting an anchor hands the placement over, so here both are still at the centre and the
        // delta is the whole size. Restoring the position makes the object grow about its pivot,
        // not its top left corner.
        const Vector2 position = AnchoredPosition();
        setWidth(value.x());
        setHeight(value.y());
        return SetAnchoredPosition(position);
    }
    if (!anchoredPosition)
        Anchor();
    sizeDelta = value;
    ApplyAnchors();
}

void SceneObject::FillParent()
{
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    anchoredPosition = sizeDelta = Vector2{};
    FollowParent();
    ApplyAnchors();
}

Vector3 SceneObject::LocalPosition() const
{
    const auto* parent = qobject_cast<SceneObject*>(parentItem());
    const Vector2 origin = ParentSize() * (parent ? parent->pivot : Vector2(0.5F, 0.5F));
    return (AnchoredPosition() + (AnchorPoint() - origin)).toVector3D();
}

void SceneObject::SetLocalPosition(Vector3 value)
{
    SetAnchoredPosition(value.toVector2D() - (LocalPosition().toVector2D() - AnchoredPosition()));
}

Vector3 SceneObject::Position() const
{
    // The object's own scale and turn leave the pivot in place, so mapping through the parent is
    // enough.
    const QPointF point = position() + PivotInItem();
    return Camera::WindowToWorld(parentItem() ? parentItem()->mapToScene(point) : point).toVector3D();
}

void SceneObject::SetPosition(Vector3 value)
{
    if (!parentItem())
        return;
    const QPointF point = parentItem()->mapFromScene(Camera::WorldToWindow(value.toVector2D()));
    SetAnchoredPosition(Vector2(QPointF(point.x(), ParentSize().y() - point.y())) - AnchorPoint());
}

void SceneObject::SetLocalScale(Vector3 value)
{
    if (std::exchange(localScale, value) == value)
        return;
    ApplyPose();
    Q_EMIT poseChanged();
}

Vector3 SceneObject::LossyScale() const
{
    return Parent() ? Parent()->LossyScale() * localScale : localScale;
}

void SceneObject::SetLocalEulerAngles(Vector3 value)
{
    if (std::exchange(localEulerAngles, value) == value)
        return;
    ApplyPose();
    Q_EMIT poseChanged();
}

Vector3 SceneObject::EulerAngles() const
{
    // Angles add up the tree, 30 under 45 giving 75, and SetEulerAngles subtracts by the same
    // rule.
    return Parent() ? Parent()->EulerAngles() + localEulerAngles : localEulerAngles;
}

void SceneObject::SetEulerAngles(Vector3 value)
{
    SetLocalEulerAngles(Parent() ? value - Parent()->EulerAngles() : value);
}

Vector3 SceneObject::TransformPoint(Vector3 local) const
{
    return Camera::WindowToWorld(mapToScene(PivotInItem() + QPointF(local.x(), -local.y()))).toVector3D();
}

Vector3 SceneObject::InverseTransformPoint(Vector3 world) const
{
    const QPointF point = mapFromScene(Camera::WorldToWindow(world.toVector2D())) - PivotInItem();
    return Vector3(QPointF(point.x(), -point.y()));
}

QRectF SceneObject::WorldRect() const
{
    const QRectF rect = mapRectToScene(boundingRect());
    // The window's bottom left has the lowest world x and y, so the rectangle gets a positive
    // width and height.
    return {Camera::WindowToWorld(rect.bottomLeft()).toPointF(), Camera::WindowToWorld(rect.topRight()).toPointF()};
}

bool SceneObject::ContainsWorldPoint(Vector2 world) const
{
    return contains(mapFromScene(Camera::WorldToWindow(world)));
}

} // namespace Quillby
