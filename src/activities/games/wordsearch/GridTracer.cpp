/*
 * Turns presses, drags and releases over a grid into a start and an end cell number, which QML
 * reads as properties. A press sets both ends, drags move the far end, and a release reports the
 * trace. The handlers share the tracing flag, so a drag or release without an accepted press does
 * nothing.
 */
#include "activities/games/wordsearch/GridTracer.h"

namespace Quillby {

GridTracer::GridTracer(QQuickItem* parent) : Selectable(parent)
{
    setActiveFocusOnTab(false);
    Pointer().OnDown.Subscribe(this, [this](const PointerEvent& pointer) { Begin(pointer); });
    Drag().OnDrag.Subscribe(this, [this](const PointerEvent& pointer) { Follow(pointer); });
    Pointer().OnUp.Subscribe(this, [this] { End(); });
}

void GridTracer::Begin(const PointerEvent& pointer)
{
    if (!CanInteract())
        return;
    const QPoint cell = CellAt(pointer.position);
    startIndex = endIndex = cell.y() * columns + cell.x();
    tracing = true;
    Q_EMIT traceChanged();
}

void GridTracer::Follow(const PointerEvent& pointer)
{
    if (!tracing)
        return;
    const QPoint way = CellAt(pointer.position) - QPoint(startIndex % columns, startIndex / columns);
    // With 6 columns, a trace from cell 8 to column 4, row 4 has gone 2 across and 3 down, so it
    // ends at 8 + 3 * 6 = 26. A tie goes to the row.
    const int end = startIndex + (std::abs(way.x()) >= std::abs(way.y()) ? way.x() : way.y() * columns);
    if (std::exchange(endIndex, end) != end)
        Q_EMIT traceChanged();
}

void GridTracer::End()
{
    if (!std::exchange(tracing, false))
        return;
    Q_EMIT traceChanged();
    Q_EMIT traced();
}

QPoint GridTracer::CellAt(Vector2 world) const
{
    const QRectF rect = WorldRect();
    // The clamp puts a point outside the grid into the nearest border cell. Rows are measured from
    // bottom() because the world's y grows upwards while row 0 is the top one.
    const auto step = [](qreal share, int count) { return std::clamp(static_cast<int>(share * count), 0, count - 1); };
    return {step((world.x() - rect.left()) / rect.width(), columns),
            step((rect.bottom() - world.y()) / rect.height(), rows)};
}

} // namespace Quillby
