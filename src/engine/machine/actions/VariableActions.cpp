/*
 * Changes machine variables, with each action doing all its work in OnEnter. The array edits share
 * one path: ArrayEdit copies the variable's elements into a local list, lets Edit change that list
 * and writes it back once.
 */
#include "engine/machine/actions/VariableActions.h"

#include "engine/base/RandomSource.h"

#include <algorithm>

namespace Quillby::StandardActions {

void Count::OnEnter()
{
    const MachineVariable counter = Variable(variable);
    const int sum = counter.Get<int>() + amount;
    // A C++ remainder keeps the sign of the sum, hence the second step: with a modulo of 5, 0 plus
    // -1 gives -1, then 4, while 7 gives 2.
    counter.Set(modulo > 0 ? (sum % modulo + modulo) % modulo : sum);
}

void ArrayFind::OnEnter()
{
    const QVariantList elements = MachineValue::Elements(array);
    const auto match = std::ranges::find_if(
        elements, [this](const QVariant& element) { return MachineValue::Equal(element, value, ignoreCase); });
    const bool isFound = match != elements.end();
    Variable(storeResult).Set(isFound ? static_cast<int>(match - elements.begin()) : -1);
    Raise(isFound ? found : missing);
}

void ArrayOfIndices::OnEnter()
{
    QVariantList indices;
    for (int i = 0; i < count; ++i) {
        indices.append(i);
    }
    if (shuffle) {
        std::shuffle(indices.begin(), indices.end(), RandomSource::Generator());
    }
    Variable(storeResult).SetValue(indices);
}

void ArrayEdit::OnEnter()
{
    const MachineVariable variable = Variable(array);
    QVariantList elements = MachineValue::Elements(variable.Value());
    Edit(elements);
    variable.SetValue(elements);
}

void ArraySet::Edit(QVariantList& elements)
{
    // An index out of range leaves the list as it was, and ArrayEdit writes it back unchanged.
    if (index >= 0 && index < elements.size()) {
        elements[index] = MachineValue::Plain(value);
    }
}

void ArrayRemoveAt::Edit(QVariantList& elements)
{
    if (index >= 0 && index < elements.size()) {
        elements.removeAt(index);
    }
}

void ArrayShuffle::Edit(QVariantList& elements)
{
    std::shuffle(elements.begin(), elements.end(), RandomSource::Generator());
}

} // namespace Quillby::StandardActions
