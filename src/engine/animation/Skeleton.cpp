/*
 * Poses the bones of a shared figure and draws its pieces as sprites. A new pose, look or size
 * calls Invalidate, which asks for a polish and a repaint; the polish emits moved, and the paint
 * solves the bones and places one sprite for each piece. Solve does its work once after an
 * invalidation, whether PlaceOf or the paint asks first. The entries of solved match art->bones by
 * index, and the sprite nodes match art->pieces.
 */
#include "engine/animation/Skeleton.h"

#include "engine/animation/SpriteNode.h"
#include "engine/scene/Camera.h"

#include <QQmlContext>
#include <QQuickWindow>

namespace Quillby {

namespace {

/// How far a figure may grow or shrink before its pieces are drawn again.
constexpr qreal RASTER_TOLERANCE = 1.25;
constexpr qreal RASTER_STEP = 1. / 32;

// The root of the area scale, so a stretch of 2 by 0.5 counts as 1. The sign is dropped because a
// mirrored transform has a negative determinant.
qreal ScaleOf(const QTransform& transform)
{
    return std::sqrt(std::abs(transform.determinant()));
}

} // namespace

void Skeleton::BoneJoint::SetPose(const Pose& newPose)
{
    // A bone that no loaded drawing has had keeps its pose without a repaint, and shows it if a
    // later drawing has that bone.
    if (std::exchange(pose, newPose) != newPose && isDrawn)
        skeleton->Invalidate();
}

Skeleton::Skeleton(QQuickItem* parent) : SceneObject(parent)
{
    setFlag(ItemHasContents);
    connect(this, &Skeleton::lookChanged, this, &Skeleton::Invalidate);
}

void Skeleton::SetSource(const QUrl& url)
{
    const QUrl resolved = qmlContext(this) && !url.isEmpty() ? qmlContext(this)->resolvedUrl(url) : url;
    if (std::exchange(source, resolved) != resolved)
        LoadArt();
}

void Skeleton::SetSkin(const QString& name)
{
    if (std::exchange(skin, name) != name)
        LoadArt();
}

void Skeleton::SetToSetupPose()
{
    for (auto& [name, joint] : joints)
        joint.SetPose({});
}

Joint& Skeleton::Bone(const QString& name)
{
    // A map keeps its entries in place, so the references given out and the pointers in solved
    // outlast later insertions.
    BoneJoint& joint = joints[name];
    joint.skeleton = this;
    return joint;
}

std::optional<Skeleton::Place> Skeleton::PlaceOf(const QString& bone)
{
    const auto found = std::ranges::find(art->bones, bone, &SkeletonArt::Bone::name);
    if (found == art->bones.end())
        return std::nullopt;
    Solve();
    const QTransform& transform = solved[found - art->bones.begin()].transform;
    // Mirroring makes m11 negative at rest, which atan2 would read as a half turn. Multiplying
    // both terms by facing gives 0 instead, and a clockwise turn of 10 degrees comes out as -10.
    const qreal facing = mirrored ? -1 : 1;
    const qreal fit = ScaleOf(Fit());
    return Place{
        .position = transform.map(found->pivot),
        .rotation =
            qRadiansToDegrees(std::atan2(transform.m12() * facing, transform.m11() * facing)) + found->turn * facing,
        .scale = fit > 0 ? ScaleOf(transform) / fit : 1,
        .restSize = found->size * fit,
    };
}

void Skeleton::componentComplete()
{
    SceneObject::componentComplete();
    LoadArt();
}

void Skeleton::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    SceneObject::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() == oldGeometry.size())
        return;
    if (!art->size.isEmpty())
        setImplicitWidth(height() * art->size.width() / art->size.height());
    Invalidate();
}

void Skeleton::LoadArt()
{
    if (!isComponentComplete())
        return;
    art = source.isEmpty() ? std::make_shared<SkeletonArt>() : SkeletonArt::Load(source, skin);
    solved.clear();
    for (const SkeletonArt::Bone& bone : art->bones) {
        auto& joint = static_cast<BoneJoint&>(Bone(bone.name));
        joint.isDrawn = true;
        solved.push_back({.joint = &joint});
    }
    rasterScale = 0;
    if (!art->size.isEmpty()) {
        // The height is set first because, with no explicit height, height() follows it, and the
        // width is worked out from that.
        setImplicitHeight(art->size.height());
        setImplicitWidth(height() * art->size.width() / art->size.height());
    }
    Invalidate();
    Q_EMIT artChanged();
}

void Skeleton::Invalidate()
{
    isSolved = false;
    polish();
    update();
}

void Skeleton::updatePolish()
{
    SceneObject::updatePolish();
    Q_EMIT moved();
}

QTransform Skeleton::Fit() const
{
    if (art->size.isEmpty())
        return {};
    // A 200 by 400 drawing in a 300 by 200 box gets the scale 0.5 and spans x from 100 to 200.
    // Mirroring flips it about that same middle line.
    const qreal scale = std::min(width() / art->size.width(), height() / art->size.height());
    return QTransform::fromTranslate(width() / 2, height())
        .scale(mirrored ? -scale : scale, scale)
        .translate(-art->size.width() / 2, -art->size.height());
}

void Skeleton::Solve()
{
    if (std::exchange(isSolved, true))
        return;
    const Solved base{.transform = Fit()};
    for (size_t index = 0; index < solved.size(); ++index) {
        const SkeletonArt::Bone& bone = art->bones[index];
        // Parents come first in the list, so this one is already solved. Hiding a bone also hides
        // those below it, as opacities multiply.
        const Solved& parent = bone.parent == SkeletonArt::NO_BONE ? base : solved[bone.parent];
        const Pose& pose = solved[index].joint->pose;
        solved[index].transform = pose.About(bone.pivot) * parent.transform;
        solved[index].opacity = hiddenBones.contains(bone.name) ? 0 : pose.opacity * parent.opacity;
    }
}

bool Skeleton::Shows(const SkeletonArt::Piece& piece) const
{
    if (piece.frameBone == SkeletonArt::NO_BONE)
        return true;
    const SkeletonArt::Bone& bone = art->bones[piece.frameBone];
    const QString& frame = solved[piece.frameBone].joint->pose.frame;
    return piece.frame == (bone.frames.contains(frame) ? frame : bone.defaultFrame);
}

qreal Skeleton::WantedRasterScale() const
{
    // A figure that is scaled down is mostly on its way in or out, so it is drawn for its full size.
    const qreal onScreen = ScaleOf(itemTransform(nullptr, nullptr)) * window()->effectiveDevicePixelRatio();
    // Rounding up to a step lets nearly equal sizes share a cached raster: 0.51 becomes 17/32, or
    // 0.53125.
    return std::ceil(ScaleOf(Fit()) * std::max(onScreen, Camera::PixelsPerUnit()) / RASTER_STEP) * RASTER_STEP;
}

QSGNode* Skeleton::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* /*data*/)
{
    const qreal wanted = art->pieces.empty() ? 0 : WantedRasterScale();
    // Nodes made at a scale of 2 serve from 1.6 to 2.5.
    if (!oldNode || wanted <= 0 || wanted > rasterScale * RASTER_TOLERANCE || wanted < rasterScale / RASTER_TOLERANCE) {
        delete oldNode;
        rasterScale = wanted;
        if (wanted <= 0)
            return nullptr;
        oldNode = new SpriteGroupNode;
        for (size_t index = 0; index < art->pieces.size(); ++index)
            oldNode->appendChildNode(new SpriteNode);
    }

    Solve();
    const Solved base{.transform = Fit()};
    size_t index = 0;
    for (QSGNode* child = oldNode->firstChild(); child; child = child->nextSibling(), ++index) {
        const SkeletonArt::Piece& piece = art->pieces[index];
        const Solved& bone = piece.bone == SkeletonArt::NO_BONE ? base : solved[piece.bone];
        const qreal opacity = Shows(piece) ? bone.opacity : 0;
        auto* sprite = static_cast<SpriteNode*>(child);
        // A piece is rasterised when it first shows, so frames that are not used take no pixels.
        // Using rasterScale rather than wanted keeps all the sprites at one scale.
        if (opacity > 0 && !sprite->HasImage()) {
            const auto [image, area] = art->Rasterise(index, rasterScale);
            sprite->SetImage(*window(), image, area);
        }
        sprite->Place(bone.transform, opacity);
    }
    return oldNode;
}

} // namespace Quillby
