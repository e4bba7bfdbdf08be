/*
 * Records and restores the placement of scene objects, walks their children, tests and adjusts
 * their position, and renders the stage to an image. The functions that take a transform pass it
 * through Required before they use it, so a null one throws instead of being dereferenced.
 */
#include "toolkit/utils/TransformExtensions.h"

#include "engine/base/Errors.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scene.h"
#include "toolkit/utils/MathUtils.h"

namespace Quillby {
namespace {

template <class T>
T& Required(T* transform)
{
    if (!transform)
        throw ArgumentNullException("transform");
    return *transform;
}

} // namespace

// Members are initialised in the order of their declaration. Parent has to come first, since its
// check for null guards the later reads, and WorldRotation must precede Forward, Up and Right,
// which turn the unit axes by it.
TransformSnapshot::TransformSnapshot(SceneObject* transform)
    : Parent(Required(transform).parentItem()), Transform(transform), WorldPosition(transform->Position()),
      LocalPosition(transform->LocalPosition()), WorldRotation(QQuaternion::fromEulerAngles(transform->EulerAngles())),
      WorldEulerAngles(transform->EulerAngles()),
      LocalRotation(QQuaternion::fromEulerAngles(transform->LocalEulerAngles())),
      LocalEulerAngles(transform->LocalEulerAngles()), Forward(WorldRotation * Vector3(0, 0, 1)),
      Up(WorldRotation * Vector3(0, 1, 0)), Right(WorldRotation * Vector3(1, 0, 0)),
      WorldScale(transform->LossyScale()), LocalScale(transform->LocalScale())
{
}

void TransformSnapshot::ApplyTo(SceneObject* transform) const
{
    // The parent goes first, so that the world values are set under the parent they should hold
    // in. A parent destroyed since the snapshot reads as null.
    Required(transform).SetParent(Parent);
    transform->SetPosition(WorldPosition);
    transform->SetEulerAngles(WorldEulerAngles);
    transform->SetLocalScale(LocalScale);
}

void TransformExtensions::DestroyAllChildren(const SceneObject* transform)
{
    ForEach(transform, Destroy);
}

void TransformExtensions::ForEach(const SceneObject* transform, const std::function<void(SceneObject*)>& action)
{
    if (!action)
        throw ArgumentNullException("action");
    for (SceneObject* child : Required(transform).Children())
        action(child);
}

bool TransformExtensions::IsInViewOf(const SceneObject* transform)
{
    // Only the position is tested, not the object's extent, and its depth is dropped. A viewport
    // point of (0.5, 0.5) is in view; (1, 0.5), on the edge, is not.
    const Vector2 point = Camera::WorldToViewport(Required(transform).Position().toVector2D());
    return MathUtils::IsBetween(point.x(), 0.F, 1.F) && MathUtils::IsBetween(point.y(), 0.F, 1.F);
}

void TransformExtensions::Reset(SceneObject* transform, bool local)
{
    // The scale is reset locally in both modes; `local` only chooses the space of position and
    // rotation.
    Required(transform).SetLocalScale({1, 1, 1});
    if (local) {
        transform->SetLocalPosition({});
        transform->SetLocalEulerAngles({});
    } else {
        transform->SetPosition({});
        transform->SetEulerAngles({});
    }
}

void TransformExtensions::SetPivot(SceneObject* transform, Vector2 pivot, bool worldPositionStays)
{
    // The way from the old pivot to the new one, in the object's own units. For a size of 200 by
    // 100, going from (0.5, 0.5) to (0, 1) gives (-100, 50).
    const Vector2 shift = (pivot - Required(transform).Pivot()) * transform->Size();
    // Worked out before SetPivot, while the object's space still has the old pivot. Moving the
    // object to this point afterwards keeps its rectangle where it was.
    const Vector3 position = transform->TransformPoint(shift.toVector3D());
    transform->SetPivot(pivot);
    if (worldPositionStays)
        transform->SetPosition(position);
}

QImage CameraExtensions::RenderToTexture(int width, int height, QImage::Format textureFormat, const SceneObject* only)
{
    if (width <= 0 || height <= 0)
        throw ArgumentException("width & height must both be above 0");
    // Faded rather than hidden, so that their behaviours notice nothing.
    QHash<SceneObject*, qreal> leftOut;
    for (SceneObject* root : Scene::Stage()->Children()) {
        // Without `only` nothing is faded. An `only` that is not a root matches none of them, so
        // all are faded.
        if (only && root != only) {
            leftOut[root] = root->opacity();
            root->setOpacity(0);
        }
    }
    const QImage view = Camera::Capture();
    // Each root gets back its own opacity, which need not have been 1.
    for (const auto [root, opacity] : leftOut.asKeyValueRange())
        root->setOpacity(opacity);
    // The view is stretched to the exact size, so its proportions change when the two shapes
    // differ.
    return view.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(textureFormat);
}

} // namespace Quillby
