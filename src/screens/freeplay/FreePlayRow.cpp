/*
 * Counts a row's free spaces afresh from its shelves, so a new shelf takes up none until it is
 * filled.
 */
#include "screens/freeplay/FreePlayRow.h"

#include "toolkit/hierarchy/SceneObjectExtensions.h"

namespace Quillby {

int FreePlayRow::RemainingSpace() const
{
    if (rowShelves.size() >= MAX_SHELVES)
        return -1;
    int space = MAX_ROW_SPACES;
    // Shelves of 1 and 2 items leave 1.
    for (const FreePlayShelf* shelf : rowShelves)
        space -= static_cast<int>(shelf->ShelfItems().size());
    return space;
}

FreePlayShelf* FreePlayRow::CreateNewShelf()
{
    return rowShelves.emplace_back(SceneObjectExtensions::CreateChild<FreePlayShelf>(Object(), shelfLayout));
}

} // namespace Quillby
