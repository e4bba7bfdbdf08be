/*
 * Copies the block's size, fill, colour and outline onto its SmoothRectangle in Redraw, which the
 * constructor ties to outline changes.
 */
#include "engine/ui/Block.h"

#include "engine/ui/SmoothRectangle.h"

namespace Quillby {

Block::Block(QQuickItem* parent) : Graphic(new SmoothRectangle, Qt::white, parent)
{
    connect(this, &Block::outlineChanged, this, &Block::Redraw);
}

void Block::Redraw()
{
    auto& rectangle = Drawing<SmoothRectangle>();
    // A block 200 wide at fill 0.25 draws 50 wide.
    rectangle.setSize({width() * FillAmount(), height()});
    rectangle.setColor(OpaqueColor());
    rectangle.setRadius(radius);
    rectangle.border()->setWidth(borderWidth);
    rectangle.border()->setColor(borderColor);
}

} // namespace Quillby
