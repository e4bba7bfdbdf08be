/*
 * Keeps colour, visibility and fill for a separate child item that does the painting. Setters skip
 * values that change nothing; the others pass the change to that item, through Redraw where the
 * subclass has to repaint.
 */
#include "engine/ui/Graphic.h"

#include <QtQuick/private/qquickitem_p.h>

namespace Quillby {

Graphic::Graphic(QQuickItem* drawing, const QColor& color, QQuickItem* parent)
    : SceneObject(parent), drawing(drawing), color(color)
{
    // The first parent owns the drawing, the second places it in the scene.
    drawing->setParent(this);
    drawing->setParentItem(this);
}

void Graphic::SetColor(const QColor& value)
{
    if (std::exchange(color, value) == value)
        return;
    // Alpha travels as opacity, which is why subclasses paint with OpaqueColor.
    drawing->setOpacity(color.alphaF());
    Redraw();
    Q_EMIT colorChanged();
}

void Graphic::SetAlpha(float alpha)
{
    QColor faded = color;
    faded.setAlphaF(std::clamp(alpha, 0.0F, 1.0F));
    SetColor(faded);
}

bool Graphic::IsShown() const
{
    // The drawing's own flag; isVisible() would also be false under a hidden ancestor.
    return QQuickItemPrivate::get(drawing)->explicitVisible;
}

void Graphic::SetShown(bool shown)
{
    if (IsShown() == shown)
        return;
    drawing->setVisible(shown);
    Q_EMIT shownChanged();
}

void Graphic::SetFillAmount(float amount)
{
    amount = std::clamp(amount, 0.0F, 1.0F);
    if (std::exchange(fillAmount, amount) == amount)
        return;
    Redraw();
    Q_EMIT fillAmountChanged();
}

void Graphic::geometryChange(const QRectF& now, const QRectF& before)
{
    SceneObject::geometryChange(now, before);
    if (now.size() != before.size())
        Redraw();
}

} // namespace Quillby
