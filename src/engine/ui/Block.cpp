#include "engine/ui/Block.h"

#include <QtQuick/private/qquickrectangle_p.h>

namespace Quillby {

Block::Block(QQuickItem* parent) : Graphic(new QQuickRectangle, Qt::white, parent)
{
    connect(this, &Block::outlineChanged, this, &Block::Redraw);
}

void Block::Redraw()
{
    auto& rectangle = Drawing<QQuickRectangle>();
    rectangle.setSize({width() * FillAmount(), height()});
    rectangle.setColor(OpaqueColor());
    rectangle.setRadius(radius);
    rectangle.border()->setWidth(borderWidth);
    rectangle.border()->setColor(borderColor);
}

} // namespace Quillby
