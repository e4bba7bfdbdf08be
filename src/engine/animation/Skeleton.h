#pragma once

// A cut-out figure on screen. Its pieces are turned into pixels once; after that, animating it only moves them.
// SkeletonArt says how the drawing names its bones, frames and skins.
//
// Give it a height and the width follows. In a box of another shape it stands on the middle of the bottom edge.

#include "engine/animation/Pose.h"
#include "engine/animation/SkeletonArt.h"
#include "engine/scene/SceneObject.h"

#include <map>

namespace Quillby {

class Skeleton : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl source READ Source WRITE SetSource NOTIFY artChanged)
    Q_PROPERTY(QString skin READ Skin WRITE SetSkin NOTIFY artChanged)
    /// Faces the other way. What is attached to it moves across but is not mirrored itself.
    Q_PROPERTY(bool mirrored MEMBER mirrored NOTIFY lookChanged)
    Q_PROPERTY(QStringList hiddenBones MEMBER hiddenBones NOTIFY lookChanged)

public:
    /// Where a bone is now, in the skeleton's own coordinates.
    struct Place {
        QPointF position;
        qreal rotation = 0;
        qreal scale = 1;
        qreal restSize = 0;
    };

    explicit Skeleton(QQuickItem* parent = nullptr);

    QUrl Source() const { return source; }
    void SetSource(const QUrl& url);
    QString Skin() const { return skin; }
    Q_INVOKABLE void SetSkin(const QString& name);
    /// Puts every bone at rest, until an animator next moves it.
    void SetToSetupPose();

    /// A bone that the drawing lacks may be posed too, to no effect. The joint lasts as long as the skeleton.
    Joint& Bone(const QString& name);
    std::optional<Place> PlaceOf(const QString& bone);

Q_SIGNALS:
    void artChanged();
    void lookChanged();
    void moved();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void updatePolish() override;
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override;

private:
    struct BoneJoint : Joint {
        void SetPose(const Pose& newPose) override;

        Skeleton* skeleton = nullptr;
        Pose pose;
        bool isDrawn = false;
    };

    /// A bone's pose, with those of its parents worked in.
    struct Solved {
        const BoneJoint* joint = nullptr;
        QTransform transform;
        qreal opacity = 1;
    };

    void LoadArt();
    void Invalidate();
    void Solve();
    QTransform Fit() const;
    bool Shows(const SkeletonArt::Piece& piece) const;
    qreal WantedRasterScale() const;

    QUrl source;
    QString skin;
    bool mirrored = false;
    QStringList hiddenBones;

    std::shared_ptr<const SkeletonArt> art = std::make_shared<SkeletonArt>();
    std::map<QString, BoneJoint> joints;
    std::vector<Solved> solved;
    bool isSolved = false;
    /// Pixels to a unit of the drawing in the nodes that exist; 0 when they must be made anew.
    qreal rasterScale = 0;
};

} // namespace Quillby
