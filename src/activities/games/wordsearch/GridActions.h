#pragma once

// The actions that read a drag across a grid whose cells are numbered row by row.

#include "engine/machine/MachineAction.h"

namespace Quillby {

/// The base of the actions on a drag from one cell to another, in either direction.
class GridDragAction : public MachineAction {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int startIndex MEMBER startIndex)
    Q_PROPERTY(int endIndex MEMBER endIndex)

protected:
    int Lowest() const { return std::min(startIndex, endIndex); }
    int Highest() const { return std::max(startIndex, endIndex); }

    int startIndex = 0;
    int endIndex = 0;
};

/// Stores the cells of the drag, ascending; only the one where it started when it keeps to no row or column.
class GetGridSelectionArray : public GridDragAction {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int columnCount MEMBER columnCount)
    Q_PROPERTY(QString selectedIndexesTarget MEMBER selectedIndexesTarget)

    void OnEnter() override;
    /// From one cell of the drag to the next; 0 when it is not straight.
    int Stride() const;

    int columnCount = 0;
    QString selectedIndexesTarget;
};

/// Looks for the drag among the locations (first cell, last cell) of `arraySource`, or in `targetSource` alone when
/// that is set. It stores the index and raises `foundEvent`, or else raises `continueEvent`.
class GridWordLocationCheck : public GridDragAction {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant arraySource MEMBER arraySource)
    Q_PROPERTY(QVariant targetSource MEMBER targetSource)
    Q_PROPERTY(QString indexTarget MEMBER indexTarget)
    Q_PROPERTY(QString foundEvent MEMBER foundEvent)
    Q_PROPERTY(QString continueEvent MEMBER continueEvent)

    void OnEnter() override;

    QVariant arraySource;
    QVariant targetSource;
    QString indexTarget;
    QString foundEvent;
    QString continueEvent;
};

} // namespace Quillby
