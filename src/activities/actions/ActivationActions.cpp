/*
 * Switches scene objects, buttons, images and particles when a machine enters a state. The work is
 * done in OnEnter, apart from the delayed switch, which hands a callback to a timer. Targets come
 * out of variants as lists whose entries are tested for null before use, so a gap in an array
 * keeps its index but is passed over. Nothing here records the earlier state or switches it back
 * on leaving.
 */
#include "activities/actions/ActivationActions.h"

#include "engine/animation/Particles.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "toolkit/utils/Timer.h"

namespace Quillby::StateMachineExtentions {

using MachineValue::Elements;
using MachineValue::Objects;

void ActivateSceneObjectAfterDelay::OnEnter()
{
    // The callback holds its own copies of the pointer and the flag, so changing the properties
    // later does not alter a pending switch. The copied QPointer reads as null if the object is
    // destroyed first.
    Timer::SetTimeout(std::max(delay, 0.0F), {this, [object = sceneObjects, active = enable] {
                                                  if (object)
                                                      object->SetActive(active);
                                              }});
}

void ActivateSceneObjectArray::OnEnter()
{
    for (SceneObject* object : Objects<SceneObject>(sceneObjects)) {
        if (object)
            object->SetActive(enable);
    }
}

void ActivateLimitedSceneObjectsInArray::OnEnter()
{
    const QList<SceneObject*> objects = Objects<SceneObject>(sceneObjects);
    const QVariantList symbols = Elements(enableByArray);
    qsizetype limit = Limit();
    // This also keeps the loop inside the array. With 5 objects, a limit of 3 switches 3 of them,
    // while 0 or 8 switches all 5.
    if (limit < 1 || !enable || limit > objects.size())
        limit = objects.size();
    for (qsizetype i = 0; i < limit; ++i) {
        if (objects[i])
            objects[i]->SetActive(enable && (i >= symbols.size() || IsEnabledBy(symbols[i])));
    }
}

// The word wins over the array, and the array over the number: the word "cat" gives 3 even when
// `limitByNumber` is 5.
qsizetype ActivateLimitedSceneObjectsInArray::Limit() const
{
    if (!limitByWordLength.isEmpty())
        return limitByWordLength.size();
    const qsizetype length = Elements(limitByArrayLength).size();
    return length > 0 ? length : limitByNumber;
}

bool ActivateLimitedSceneObjectsInArray::IsEnabledBy(const QVariant& element) const
{
    // An element that is not a string counts as an empty symbol, so it never matches
    // `enableThisSymbol` but does differ from a `disableThisSymbol` that is set.
    const QString symbol = element.typeId() == QMetaType::QString ? element.toString() : QString{};
    if (!enableThisSymbol.isEmpty())
        return symbol == enableThisSymbol;
    // With neither symbol set this is false, so an entry in `enableByArray` then switches its
    // object off.
    return !disableThisSymbol.isEmpty() && symbol != disableThisSymbol;
}

void SetInteractableButtonArray::OnEnter()
{
    for (Button* button : ComponentsOf<Button>(sceneObjects)) {
        if (button)
            button->SetInteractable(interactable);
    }
}

void EnableImagesUsingMap::OnEnter()
{
    const QList<Graphic*> images = ComponentsOf<Graphic>(sceneObjectsWithImages);
    const QVariantList map = Elements(stringMapArray);
    for (qsizetype i = 0; i < images.size(); ++i) {
        // Images that do not match, or that lie beyond the end of a map with entries, keep their
        // state; they are not set to the opposite.
        if (images[i] && (map.isEmpty() || (i < map.size() && map[i].toString() == inclusiveString)))
            images[i]->SetShown(isEnabled);
    }
}

void PlayParticleSystem::OnEnter()
{
    if (auto* particles = TargetComponent<Particles>())
        particles->Play();
}

} // namespace Quillby::StateMachineExtentions
