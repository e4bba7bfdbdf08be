#pragma once

#include "engine/scene/SceneObject.h"

#include <QImage>

namespace Quillby {

class VideoDecoder;

/// The picture that a VideoPlayer renders into, as large as fits with its proportions kept.
/// A frame is decoded only when it is drawn, so a video that nobody sees costs almost nothing.
class VideoImage : public SceneObject {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit VideoImage(QQuickItem* parent = nullptr);

    void Show(std::shared_ptr<VideoDecoder> source, int frame);
    /// Lets go of the video and shows plain white.
    void Clear();

    /// What is shown; null before the first frame. At a damaged frame it is the last good one.
    const QImage& CurrentPicture();
    /// True once a frame of the current video could not be decoded.
    bool HasMetDamage() const { return hasMetDamage; }

protected:
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;

private:
    std::shared_ptr<VideoDecoder> decoder;
    int wantedFrame = -1;
    bool isStale = false;
    bool hasMetDamage = false;
    QImage picture;
};

} // namespace Quillby
