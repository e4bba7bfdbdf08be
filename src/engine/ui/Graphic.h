#pragma once

#include "engine/scene/SceneObject.h"

#include <QColor>

namespace Quillby {

/// A scene object that draws something in a colour. The colour, its alpha and `shown` apply to that drawing alone, not
/// to the object's children.
class Graphic : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Use a Label, Picture or Block")
    Q_PROPERTY(QColor color READ Color WRITE SetColor NOTIFY colorChanged)
    Q_PROPERTY(bool shown READ IsShown WRITE SetShown NOTIFY shownChanged)
    /// How much of a Picture or Block is drawn, from its left: 0 to 1.
    Q_PROPERTY(float fillAmount READ FillAmount WRITE SetFillAmount NOTIFY fillAmountChanged)

public:
    QColor Color() const { return color; }
    void SetColor(const QColor& value);
    float Alpha() const { return color.alphaF(); }
    void SetAlpha(float alpha);
    bool IsShown() const;
    void SetShown(bool shown);
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float amount);

Q_SIGNALS:
    void colorChanged();
    void shownChanged();
    void fillAmountChanged();

protected:
    /// Takes `drawing`, the item that does the painting.
    Graphic(QQuickItem* drawing, const QColor& color, QQuickItem* parent);

    template <class Item>
    Item& Drawing() const
    {
        return static_cast<Item&>(*drawing);
    }
    QColor OpaqueColor() const { return QColor::fromRgb(color.rgb()); }
    /// Brings the drawing up to date with the size, colour and fill.
    virtual void Redraw() = 0;

    void geometryChange(const QRectF& now, const QRectF& before) override;

private:
    QQuickItem* drawing;
    QColor color;
    float fillAmount = 1;
};

} // namespace Quillby
