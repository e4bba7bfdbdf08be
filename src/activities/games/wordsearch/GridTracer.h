#pragma once

#include "engine/ui/Selectable.h"

namespace Quillby {

/// Lies over a grid of cells, numbered row by row, and follows a finger across them. The trace keeps to the row or the
/// column in which it began, whichever the finger has gone further along, so a wobbly one still counts.
class GridTracer : public Selectable {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int columns MEMBER columns NOTIFY shapeChanged REQUIRED)
    Q_PROPERTY(int rows MEMBER rows NOTIFY shapeChanged REQUIRED)
    /// The ends of the trace under way, or of the last one.
    Q_PROPERTY(int startIndex MEMBER startIndex NOTIFY traceChanged)
    Q_PROPERTY(int endIndex MEMBER endIndex NOTIFY traceChanged)
    Q_PROPERTY(bool tracing MEMBER tracing NOTIFY traceChanged)

public:
    explicit GridTracer(QQuickItem* parent = nullptr);

Q_SIGNALS:
    void shapeChanged();
    void traceChanged();
    /// The finger has been lifted.
    void traced();

private:
    void Begin(const PointerEvent& pointer);
    void Follow(const PointerEvent& pointer);
    void End();
    /// The column and row nearest to a point of the world.
    QPoint CellAt(Vector2 world) const;

    int columns = 1;
    int rows = 1;
    int startIndex = 0;
    int endIndex = 0;
    bool tracing = false;
};

} // namespace Quillby
