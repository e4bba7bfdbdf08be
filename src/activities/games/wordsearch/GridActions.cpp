/*
 * Reads a drag as a straight run of cells, or compares its two ends with known word locations.
 * Both actions work with the lower and the higher cell, so the direction of the drag makes no
 * difference to a match.
 */
#include "activities/games/wordsearch/GridActions.h"

#include "engine/base/Log.h"
#include "engine/base/Types.h"

namespace Quillby {

void GetGridSelectionArray::OnEnter()
{
    QVariantList cells;
    if (const int stride = Stride(); stride > 0) {
        // In 5 columns, a drag between 7 and 17 has a stride of 5 and gives 7, 12, 17.
        for (int cell = Lowest(); cell <= Highest(); cell += stride)
            cells.append(cell);
    } else {
        cells.append(startIndex);
    }
    Variable(selectedIndexesTarget).SetValue(cells);
}

int GetGridSelectionArray::Stride() const
{
    if (columnCount <= 0)
        return 0;
    // A drag within one cell also ends here, as 0 divides evenly, and yields just that cell.
    if ((Highest() - Lowest()) % columnCount == 0)
        return columnCount;
    return Lowest() / columnCount == Highest() / columnCount ? 1 : 0;
}

void GridWordLocationCheck::OnEnter()
{
    const QVariantList candidates =
        MachineValue::Elements(MachineValue::Plain(targetSource).isValid() ? targetSource : arraySource);
    if (candidates.isEmpty())
        Log::Info("Target Words do not exsist: {0}", candidates.size());

    const auto found = std::ranges::find_if(candidates, [this](const QVariant& candidate) {
        const auto location = candidate.value<Vector2>();
        // A location must have its lower cell first, or it can never match.
        return static_cast<int>(location.x()) == Lowest() && static_cast<int>(location.y()) == Highest();
    });
    if (found == candidates.end())
        return Raise(continueEvent);
    // The index is stored before the event is raised, so whatever answers the event can read it.
    Variable(indexTarget).Set(static_cast<int>(found - candidates.begin()));
    Raise(foundEvent);
}

} // namespace Quillby
