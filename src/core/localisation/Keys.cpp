/*
 * Serves the included key entries as one static table, so the span stays valid.
 */
#include "core/localisation/Keys.h"

namespace Quillby::Keys {

std::span<const Entry> All()
{
    static constexpr Entry ENTRIES[] = {
#include "KeyEntries.inc"
    };
    return ENTRIES;
}

} // namespace Quillby::Keys
