/*
 * Reads arrays from variants or from named machine variables, works out a new list, text or
 * number, and stores it through Variable. Actions that alter an array change a local copy, so
 * nothing reaches the machine until the closing SetValue. Two actions compare positions instead of
 * values, and measure both ends of a distance in the same space, chosen by one flag.
 */
#include "activities/actions/ArrayActions.h"

#include "engine/ui/Graphic.h"
#include "toolkit/utils/CollectionExtensions.h"

namespace Quillby::StateMachineExtentions {

using MachineValue::Elements;
using MachineValue::Objects;

void ArrayCopyInto::OnEnter()
{
    Variable(arrayTarget).SetValue(Elements(array));
}

void ArrayRandomMerge::OnEnter()
{
    const QVariantList source = Elements(arraySource);
    if (source.isEmpty())
        return;
    // The target keeps its length. Drawing does not use up the source, so values repeat when the
    // target is longer.
    const MachineVariable variable = Variable(arrayTarget);
    QVariantList elements = Elements(variable.Value());
    for (QVariant& element : elements)
        element = CollectionExtensions::Random(source);
    variable.SetValue(elements);
}

void ArrayRotate::OnEnter()
{
    const MachineVariable variable = Variable(array);
    QVariantList elements = Elements(variable.Value());
    // An empty array returns here too, and a range beyond the size would carry the middle iterator
    // past the end.
    if (rotateRange <= 0 || rotateRange >= elements.size())
        return;
    // With a range of 1, {1, 2, 3, 4} becomes {2, 3, 4, 1}.
    std::rotate(elements.begin(), elements.begin() + rotateRange, elements.end());
    variable.SetValue(elements);
}

void ConvertArrayToString::OnEnter()
{
    QString text;
    for (const QVariant& element : Elements(array))
        text += element.toString();
    Variable(storeResult).Set(text);
}

void GetArrayFromRoot::OnEnter()
{
    QVariantList children;
    for (SceneObject* child : root ? root->Children() : QList<SceneObject*>{})
        children.append(QVariant::fromValue(child));
    Variable(storeResult).SetValue(children);
}

void GetInstancesInStringArray::OnEnter()
{
    const auto count = std::ranges::count_if(Elements(strings), [this](const QVariant& element) {
        // Without the validity test, an element that holds no value would read as an empty text
        // and match an empty `stringToFind`.
        return MachineValue::Plain(element).isValid() && element.toString() == stringToFind;
    });
    Variable(storeResult).Set(static_cast<int>(count));
}

void GetIntArrayIndex::OnEnter()
{
    Variable(storeResult).Set(static_cast<int>(Elements(integers).lastIndexOf(QVariant{target})));
}

void GetStringArray::OnEnter()
{
    QVariantList characters;
    for (const QChar character : std::as_const(originalString))
        characters.append(QString{character});
    Variable(storeResult).SetValue(characters);
}

void SetStringArrayElement::OnEnter()
{
    const MachineVariable variable = Variable(strings);
    QVariantList elements = Elements(variable.Value());
    // An index outside the array replaces nothing, yet the elements are still turned into texts.
    for (int i = 0; i < elements.size(); ++i)
        elements[i] = i == index ? text : elements[i].toString();
    variable.SetValue(elements);
}

void ResetIntegerBasedOnArrayData::OnEnter()
{
    const MachineVariable variable = Variable(intMapArray);
    const QList<SceneObject*> areas = Objects<SceneObject>(dropAreas);
    const QList<SceneObject*> pieces = Objects<SceneObject>(draggables);
    QVariantList map = Elements(variable.Value());
    for (int i = 0; i < map.size(); ++i) {
        // QList::value gives null for an index out of range, so an entry of -1, or one without an
        // area, is skipped and stays as it is.
        SceneObject* area = areas.value(i);
        SceneObject* piece = pieces.value(map[i].toInt());
        if (!area || !piece)
            continue;
        // The comparison is strict: with a `minDistance` of 50, a piece at exactly 50 keeps its
        // entry and one at 51 loses it.
        if (ShownPosition(*area, isRectTransform).distanceToPoint(ShownPosition(*piece, isRectTransform)) > minDistance)
            map[i] = resetValue;
    }
    variable.SetValue(map);
}

void GetArrayIndexByTransformPosition::OnEnter()
{
    // An invalid variant means that the property was left unset, which differs from one set to
    // null: only the former falls back to the owner.
    SceneObject* rectangle =
        rectTransformPosition.isValid() ? Objects<SceneObject>(rectTransformPosition).value(0) : Owner();
    SceneObject* reference = rectangle ? rectangle : transformPosition.data();
    const bool anchored = rectangle != nullptr;
    const Vector3 point = reference ? ShownPosition(*reference, anchored) : position;

    const QList<Graphic*> candidates = ComponentsOf<Graphic>(raycastableSceneObjects);
    // The first match in array order wins, not the nearest. With a `minDistance` of 10 and
    // distances of 8 and 3, the result is 0.
    const auto hit = std::ranges::find_if(candidates, [&](Graphic* image) {
        return image && image->ActiveSelf() && image->IsShown() &&
               ShownPosition(*image, anchored).distanceToPoint(point) < minDistance;
    });
    Variable(storeResult).Set(hit == candidates.end() ? -1 : static_cast<int>(hit - candidates.begin()));
}

} // namespace Quillby::StateMachineExtentions
