#pragma once

#include "widgets/ShadowButton.h"

namespace Quillby {

/// A shadow button that places its own object by anchors when it starts.
class AnchoredButton : public ShadowButton {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVector2D anchorMin MEMBER anchorMin)
    Q_PROPERTY(QVector2D anchorMax MEMBER anchorMax)
    Q_PROPERTY(QVector2D offset MEMBER offset)
    Q_PROPERTY(QVector2D size MEMBER size)

public:
    void ApplyAnchorSettings();

protected:
    void Start() override { ApplyAnchorSettings(); }

private:
    Vector2 anchorMin;
    Vector2 anchorMax;
    Vector2 offset;
    Vector2 size;
};

} // namespace Quillby
