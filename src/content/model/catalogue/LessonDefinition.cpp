/*
 * Merges a lesson's four typed lists into one play order and lists its stored fields. The order is
 * derived from the items' levels and is not among the described fields, so it has to be built
 * again whenever the lists change.
 */
#include "content/model/catalogue/LessonDefinition.h"

#include "engine/assets/AssetJson.h"

namespace Quillby {

void LessonDefinition::BuildPlayOrder()
{
    const ContentList items = JoinContent(videos, books, activities, reviews);
    ContentList order(items.size());
    for (const auto& item : items) {
        const auto place = static_cast<size_t>(item->level);
        // A negative level turns into a huge size_t and fails the range check as well. Levels 0,
        // 2, 1 pass, while 0, 2, 2 throws at the second 2.
        if (place >= order.size() || order[place]) {
            throw std::invalid_argument(QStringLiteral("%1 cannot have level %2 in %3.")
                                            .arg(item->identifier, QString::number(item->level), identifier)
                                            .toStdString());
        }
        order[place] = item;
    }
    // Stored last, so a throw leaves the earlier order in place.
    orderedPlayableContent = std::move(order);
}

void LessonDefinition::Describe(AssetFields& fields)
{
    fields("identifier", identifier);
    fields("level", level);
    fields("label", label);
    fields("thumbnail", thumbnail);
    fields("labelAudio", labelAudio);
    fields("parentUnitIdentifier", parentUnitIdentifier);
    fields("videos", videos);
    fields("activities", activities);
    fields("books", books);
    fields("reviews", reviews);
}

} // namespace Quillby
