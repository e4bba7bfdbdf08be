#pragma once

#include <QtQuick/private/qquickrectangle_p.h>

namespace Quillby {

/// A Quick rectangle whose rounded corners stay smooth at any scale. The software renderer pieces Qt's own together
/// from bitmaps of its corners, which leaves steps and seams in every window but one of exactly the design size.
class SmoothRectangle : public QQuickRectangle {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit SmoothRectangle(QQuickItem* parent = nullptr);

protected:
    QSGNode* updatePaintNode(QSGNode* previous, UpdatePaintNodeData* data) override;

private:
    QBrush Fill() const;
};

} // namespace Quillby
