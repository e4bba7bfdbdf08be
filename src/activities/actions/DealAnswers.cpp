/*
 * Deals options out to the answer objects of a scene. ChooseOptions first settles which option
 * index goes to which place, and OnEnter then writes that option's data into the dynamic or
 * declared properties of each object. The texts, clips and sprites are parallel lists that share
 * this index.
 */
#include "activities/actions/DealAnswers.h"

#include "engine/base/RandomSource.h"
#include "engine/scene/SceneObject.h"
#include "toolkit/utils/CollectionExtensions.h"

#include <numeric>

namespace Quillby::StateMachineExtentions {

using MachineValue::Elements;
using MachineValue::Objects;

void DealAnswers::OnEnter()
{
    const QList<SceneObject*> places = Objects<SceneObject>(answers);
    const QList<int> order = ChooseOptions(places.size());
    QVariantList dealt;
    for (int place = 0; place < places.size(); ++place) {
        SceneObject* answer = places[place];
        if (!answer)
            continue;
        answer->SetActive(place < order.size());
        if (place >= order.size())
            continue;
        const int index = order[place];
        // The lists may differ in length: QList::value yields an invalid variant past the end,
        // which clears the property instead of leaving the last round's content.
        answer->setProperty("text", Elements(texts).value(index).toString());
        answer->setProperty("clip", Elements(clips).value(index));
        answer->setProperty("sprite", Elements(sprites).value(index).toUrl());
        answer->setProperty("index", index);
        answer->setProperty("place", place);
        dealt.append(QVariant::fromValue(answer));
    }
    // The result is stored before the event is raised, so that whatever reacts to `empty` finds
    // the new list.
    Variable(storeResult).SetValue(dealt);
    if (dealt.isEmpty())
        Raise(empty);
}

QList<int> DealAnswers::ChooseOptions(qsizetype room) const
{
    const QVariantList options = Elements(texts);
    // With 4 places, 3 texts and 6 sprites this gives the indices 0 to 3, the last of them without
    // a text.
    QList<int> order(std::min(room, std::max(options.size(), Elements(sprites).size())));
    std::iota(order.begin(), order.end(), 0);

    const auto isWanted = [this](const QVariant& text) { return MachineValue::Equal(text, wanted, true); };
    const auto index = std::ranges::find_if(options, isWanted) - options.begin();
    // Only a wanted option that was found but cut off needs a place. With 6 options, 4 places and
    // the wanted one at index 5, a random slot takes 5; replacing a slot when it is already dealt
    // would show it twice.
    if (!order.isEmpty() && index >= order.size() && index < options.size())
        order[RandomSource::Range(0, static_cast<int>(order.size()))] = static_cast<int>(index);
    return shuffle ? CollectionExtensions::Shuffle(order) : order;
}

} // namespace Quillby::StateMachineExtentions
