#pragma once

// A picture in the scene graph that can be moved and faded. It asks for a repaint only when something has changed.

#include <QSGNode>

class QQuickWindow;

namespace Quillby {

/// The parent of several sprites. Under a plain QSGNode, the software renderer draws a child that changes without the
/// transform, clip and opacity of its ancestors.
using SpriteGroupNode = QSGTransformNode;

class SpriteNode : public QSGTransformNode {
public:
    SpriteNode();

    bool Shows(const QImage& image) const;
    bool HasImage() const { return picture != nullptr; }
    void SetImage(QQuickWindow& window, const QImage& image, const QRectF& area);
    void Place(const QTransform& transform, qreal opacity);

private:
    QSGOpacityNode* fader;
    QSGNode* picture = nullptr;
    qint64 imageKey = 0;
};

} // namespace Quillby
