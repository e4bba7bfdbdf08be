#pragma once

#include "engine/ui/Graphic.h"

namespace Quillby {

/// A raster or vector picture, multiplied by its colour. It is rasterised once for the size at which it is shown, so
/// animate its scale rather than its size. Given only a width or a height, it takes the other from the picture.
class Picture : public Graphic {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl source READ GetSprite WRITE SetSource NOTIFY sourceChanged)
    /// Fits the picture inside the rectangle, centred; otherwise it is stretched.
    Q_PROPERTY(bool preserveAspect MEMBER preserveAspect NOTIFY fitChanged)
    /// Covers the rectangle instead, cutting off what sticks out.
    Q_PROPERTY(bool crop MEMBER crop NOTIFY fitChanged)
    /// Multiplies the resolution, for a picture under an ancestor that is scaled for good.
    Q_PROPERTY(qreal detail MEMBER detail NOTIFY fitChanged)

public:
    explicit Picture(QQuickItem* parent = nullptr);

    Sprite GetSprite() const { return sprite; }
    /// A picture that cannot be read is logged and drawn as nothing.
    void SetSprite(const Sprite& value);
    /// The size that the picture's file gives.
    QSizeF NaturalSize() const { return naturalSize; }

Q_SIGNALS:
    void sourceChanged();
    void fitChanged();

protected:
    void Redraw() override;
    void componentComplete() override;

private:
    /// Resolves a relative address against the template.
    void SetSource(const QUrl& source);

    Sprite sprite;
    QSizeF naturalSize{0, 0};
    qreal detail = 1;
    bool preserveAspect = true;
    bool crop = false;
};

} // namespace Quillby
