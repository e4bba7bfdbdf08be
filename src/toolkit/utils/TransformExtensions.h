#pragma once

// Operations on a scene object's place in the tree and in the world.

#include "engine/base/Errors.h"
#include "engine/scene/SceneObject.h"

#include <QQuaternion>

namespace Quillby {

/// An object's placement at one moment.
struct TransformSnapshot {
    explicit TransformSnapshot(SceneObject* transform);

    /// Restores the parent, the world position and rotation, and the local scale.
    void ApplyTo(SceneObject* transform) const;
    void Apply() const { ApplyTo(Transform); }

    QPointer<QQuickItem> Parent;
    QPointer<SceneObject> Transform;
    Vector3 WorldPosition;
    Vector3 LocalPosition;
    QQuaternion WorldRotation;
    Vector3 WorldEulerAngles;
    QQuaternion LocalRotation;
    Vector3 LocalEulerAngles;
    Vector3 Forward;
    Vector3 Up;
    Vector3 Right;
    Vector3 WorldScale;
    Vector3 LocalScale;
};

namespace TransformExtensions {

void DestroyAllChildren(const SceneObject* transform);
void ForEach(const SceneObject* transform, const std::function<void(SceneObject*)>& action);
/// Whether its position is strictly inside the camera's view.
bool IsInViewOf(const SceneObject* transform);
void Reset(SceneObject* transform, bool local = false);
void SetPivot(SceneObject* transform, Vector2 pivot, bool worldPositionStays = true);
inline TransformSnapshot Snapshot(SceneObject* transform)
{
    return TransformSnapshot(transform);
}
inline void ApplySnapshot(SceneObject* transform, const TransformSnapshot& snapshot)
{
    snapshot.ApplyTo(transform);
}

} // namespace TransformExtensions

namespace EventBroadcaster {

/// Calls `execute` on each T of the object that `source` is or belongs to, and of its active descendants.
template <class T>
void BroadcastEvent(const QObject* source, const std::function<void(T*)>& execute, bool broadcastToChildren = true)
{
    const SceneObject* object = ObjectOf(source);
    if (!object)
        throw ArgumentNullException("source");
    for (T* component : broadcastToChildren ? object->GetComponentsInChildren<T>() : object->GetComponents<T>())
        execute(component);
}

} // namespace EventBroadcaster

namespace CameraExtensions {

/// The camera's view at that size. Given `only`, a root object, the other root objects are left out.
QImage RenderToTexture(int width, int height, QImage::Format textureFormat = QImage::Format_ARGB32,
                       const SceneObject* only = nullptr);

} // namespace CameraExtensions
} // namespace Quillby
