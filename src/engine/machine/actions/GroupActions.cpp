/*
 * Gives the group one element a pass, reading the array anew each time, so its current length ends
 * the loop.
 */
#include "engine/machine/actions/GroupActions.h"

namespace Quillby::StandardActions {

bool ForEach::BeginPass(int pass)
{
    const QVariantList elements = MachineValue::Elements(array);
    if (pass >= elements.size()) {
        return false;
    }
    Variable(storeIndex).Set(pass);
    Variable(storeElement).SetValue(elements[pass]);
    return true;
}

} // namespace Quillby::StandardActions
