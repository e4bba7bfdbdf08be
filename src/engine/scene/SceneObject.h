#pragma once

// A node of the scene. It carries behaviours; widgets derive from it. Plain Quick items between and under scene objects
// are decoration, which Parent() and Children() see through.
//
// A template places an object either with Qt's means (x, y, anchors, layouts) or with the rectangle transform below.
// Code reads and writes the same y-up geometry in both cases. The world's origin is the centre of the window, whose
// short side is 768 units.

#include "engine/scene/Behaviour.h"
#include "engine/scene/PointerEvents.h"

#include <QQuickItem>

namespace Quillby {

class PivotTransform;
class PointerTracker;

class SceneObject : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    /// Fractions of the parent, (0, 0) at its bottom left. Apart, they stretch the object with its parent.
    Q_PROPERTY(QVector2D anchorMin READ AnchorMin WRITE SetAnchorMin NOTIFY placementChanged)
    Q_PROPERTY(QVector2D anchorMax READ AnchorMax WRITE SetAnchorMax NOTIFY placementChanged)
    /// The point that positions refer to, and about which the object scales and turns.
    Q_PROPERTY(QVector2D pivot READ Pivot WRITE SetPivot NOTIFY placementChanged)
    Q_PROPERTY(QVector2D anchoredPosition READ AnchoredPosition WRITE SetAnchoredPosition NOTIFY placementChanged)
    /// The size less the distance between the anchors.
    Q_PROPERTY(QVector2D sizeDelta READ SizeDelta WRITE SetSizeDelta NOTIFY placementChanged)
    Q_PROPERTY(QVector3D localScale READ LocalScale WRITE SetLocalScale NOTIFY poseChanged)
    /// Degrees, anticlockwise.
    Q_PROPERTY(QVector3D localEulerAngles READ LocalEulerAngles WRITE SetLocalEulerAngles NOTIFY poseChanged)
    /// Above 0, lifts the object and its ancestors over whatever sorts lower, wherever that is in the tree.
    Q_PROPERTY(int sortingOrder READ SortingOrder WRITE SetSortingOrder)
    /// Keeps the pointer from reaching what lies behind the object.
    Q_PROPERTY(bool blocksInput READ BlocksInput WRITE SetBlocksInput)
    /// How far beyond its rectangle the object can be touched.
    Q_PROPERTY(qreal hitMargin MEMBER hitMargin)

public:
    explicit SceneObject(QQuickItem* parent = nullptr);
    ~SceneObject() override;

    QString Name() const { return objectName(); }
    void SetName(const QString& name) { setObjectName(name); }

    /// In a template, `visible`.
    bool ActiveSelf() const;
    bool ActiveInHierarchy() const { return isVisible(); }
    void SetActive(bool active) { setVisible(active); }
    /// True from Destroy, on this object or an ancestor, until the end of the frame. It takes no input meanwhile.
    bool IsBeingDestroyed() const;

    // The tree

    SceneObject* Parent() const;
    QList<SceneObject*> Children() const;
    int ChildCount() const { return static_cast<int>(Children().size()); }
    /// The first descendant of that name, or null.
    SceneObject* Find(const QString& name) const;
    /// Moves the object, and its ownership, under `parent`; under the stage when null.
    void SetParent(QQuickItem* parent, bool worldPositionStays = true);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int order);

    // Components. A widget counts as a component of itself. T may be an interface.

    /// This object, then its behaviours.
    QList<QObject*> Components() const;
    /// Those of this object and its descendants, parents first.
    QList<QObject*> ComponentsInChildren(bool includeInactive) const;

    template <class T>
    T* GetComponent() const
    {
        return OfType<T>(Components()).value(0);
    }
    template <class T>
    QList<T*> GetComponents() const
    {
        return OfType<T>(Components());
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const
    {
        return GetComponentsInChildren<T>(includeInactive).value(0);
    }
    template <class T>
    QList<T*> GetComponentsInChildren(bool includeInactive = false) const
    {
        return OfType<T>(ComponentsInChildren(includeInactive));
    }
    template <class T>
    T* GetComponentInParent() const
    {
        T* own = GetComponent<T>();
        return own || !Parent() ? own : Parent()->GetComponentInParent<T>();
    }
    template <std::derived_from<Behaviour> T>
    T* AddComponent()
    {
        auto* behaviour = new T;
        Attach(*behaviour);
        return behaviour;
    }

    // Geometry

    Vector2 AnchorMin() const { return anchorMin; }
    void SetAnchorMin(Vector2 value);
    Vector2 AnchorMax() const { return anchorMax; }
    void SetAnchorMax(Vector2 value);
    Vector2 Pivot() const { return pivot; }
    void SetPivot(Vector2 value);
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 value);
    Vector2 SizeDelta() const;
    void SetSizeDelta(Vector2 value);
    Vector2 Size() const { return Vector2(QPointF(width(), height())); }
    void FillParent();

    /// Of the pivot, from the parent's pivot. The scene is flat: z is always 0.
    Vector3 LocalPosition() const;
    void SetLocalPosition(Vector3 value);
    /// Of the pivot, in the world.
    Vector3 Position() const;
    void SetPosition(Vector3 value);
    /// A negative component flips.
    Vector3 LocalScale() const { return localScale; }
    void SetLocalScale(Vector3 value);
    Vector3 LossyScale() const;
    Vector3 LocalEulerAngles() const { return localEulerAngles; }
    void SetLocalEulerAngles(Vector3 value);
    Vector3 EulerAngles() const;
    void SetEulerAngles(Vector3 value);

    /// Between the world and this object's own space, whose origin is its pivot.
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    /// The upright rectangle around the object in the world; its top() is the lowest y.
    QRectF WorldRect() const;
    bool ContainsWorldPoint(Vector2 world) const;

    // Input. Asking for either set of events makes the object take the pointer.

    PointerEvents& Pointer();
    DragEvents& Drag();
    bool BlocksInput() const { return blocksInput; }
    void SetBlocksInput(bool blocks);
    /// False while it is hidden or something else, a dialog or an overlay, would take a touch at its centre.
    bool IsReachable() const;
    /// Tab and Backtab go round the controls inside it, and never out.
    void FenceTabChain();

    bool contains(const QPointF& point) const override;

Q_SIGNALS:
    void placementChanged();
    void poseChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    bool event(QEvent* event) override;
    bool childMouseEventFilter(QQuickItem* child, QEvent* event) override;
    void mouseUngrabEvent() override;

private:
    friend class PointerTracker;
    friend void Destroy(QObject* object);

    template <class T>
    static QList<T*> OfType(const QList<QObject*>& objects)
    {
        QList<T*> found;
        for (QObject* object : objects) {
            if (auto* match = dynamic_cast<T*>(object))
                found << match;
        }
        return found;
    }

    void Attach(Behaviour& behaviour);
    PointerTracker& Tracker();
    Vector2 ParentSize() const;
    Vector2 AnchorPoint() const;
    QPointF PivotInItem() const;
    void Anchor();
    void ApplyAnchors();
    void FollowParent();
    void ApplyPose();

    Vector2 anchorMin{0.5F, 0.5F};
    Vector2 anchorMax{0.5F, 0.5F};
    Vector2 pivot{0.5F, 0.5F};
    /// Set once the rectangle transform, rather than Qt's means, holds the position; likewise the size.
    std::optional<Vector2> anchoredPosition;
    std::optional<Vector2> sizeDelta;
    Vector3 localScale{1, 1, 1};
    Vector3 localEulerAngles;
    PivotTransform* pose = nullptr;
    std::unique_ptr<PointerTracker> tracker;
    std::array<QMetaObject::Connection, 2> parentResized;
    qreal hitMargin = 0;
    int sortingOrder = 0;
    bool blocksInput = false;
    bool isApplyingAnchors = false;
    bool isDoomed = false;
};

/// The scene object that `object` is, belongs to or decorates; null for null.
SceneObject* ObjectOf(const QObject* object);

/// Destroys a scene object with its descendants, or a behaviour alone, at the end of the frame. Null is ignored.
void Destroy(QObject* object);
/// Destroys the whole scene object that carries `component`. Null is ignored.
inline void DestroyObjectOf(const QObject* component)
{
    Destroy(ObjectOf(component));
}

} // namespace Quillby
