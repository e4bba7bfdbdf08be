#pragma once

// One jigsaw piece of a square picture. The item covers the whole puzzle and draws only its own part: one of the four
// corners, in reading order, or, as the fifth of five, the middle.

#include "engine/scene/SceneObject.h"

namespace Quillby {

class PuzzlePiece : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int place MEMBER place NOTIFY lookChanged)
    /// 4 or 5.
    Q_PROPERTY(int count MEMBER count NOTIFY lookChanged)
    Q_PROPERTY(QUrl source MEMBER sprite NOTIFY lookChanged)
    /// Behind the picture.
    Q_PROPERTY(QColor color MEMBER color NOTIFY lookChanged)
    Q_PROPERTY(QColor edgeColor MEMBER edgeColor NOTIFY lookChanged)

public:
    explicit PuzzlePiece(QQuickItem* parent = nullptr);

    Sprite GetSprite() const { return sprite; }
    void SetSprite(const Sprite& value);

Q_SIGNALS:
    void lookChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override;

private:
    int place = 0;
    int count = 4;
    Sprite sprite;
    QColor color = Qt::transparent;
    QColor edgeColor = Qt::white;
    bool isStale = true;
};

} // namespace Quillby
