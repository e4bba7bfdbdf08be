/*
 * Fills a shelf with one element per item, choosing label, colours and lock by the item's kind,
 * then sets its width from their number. A click on an element is raised again as the shelf's own
 * OnItemClicked, with the item. Only books and videos give the shelf a title.
 */
#include "screens/freeplay/FreePlayShelf.h"

#include "core/localisation/LocalisationDefines.h"
#include "engine/base/Format.h"
#include "learners/account/Profile.h"
#include "screens/world/WorldUtils.h"
#include "toolkit/hierarchy/SceneObjectExtensions.h"
#include "toolkit/utils/ColourExtensions.h"

namespace Quillby {

using LocalisationDefines::Get;
using Text = Keys::FreePlayView;

void FreePlayShelf::AddItems(const ContentList& items, const CourseDefinition& course, const Profile& profile,
                             const QColor& videoColor)
{
    for (const auto& item : items) {
        FreePlayContentElement* element = nullptr;
        if (const auto* reward = dynamic_cast<RewardDefinition*>(item.get())) {
            const bool isLocked = WorldUtils::IsContentLocked(*reward, course, profile);
            element = AddElement(item, {});
            element->SetLocked(isLocked);
            element->SetRewardPresentIcon(isLocked, *reward);
        } else if (const auto* book = dynamic_cast<BookDefinition*>(item.get())) {
            element = AddElement(item, item->displayText);
            element->SetBackgroundColor(book->coverColor);
            SetTitleText(item->parentUnitIdentifier, Get(Text::Books), Get(Text::BonusBooks));
            titleText->SetColor(ColourExtensions::Readable(book->coverColor, Qt::white));
        } else if (item->ContentType() == ContentType::Video) {
            element = AddElement(item, item->displayText);
            element->SetBackgroundColor(videoColor);
            SetTitleText(item->parentUnitIdentifier, Get(Text::Music), Get(Text::BonusMusic));
            titleText->SetColor(ColourExtensions::Readable(videoColor, Qt::white));
        } else {
            element = AddElement(item, {});
            // The remaining kinds are locked or open together, by one setting of the profile
            // instead of item by item.
            element->SetLocked(!profile.gameRoomVisible);
        }
        // Not awaited, so the loop does not wait for the lookup. It has to follow SetLocked, whose
        // fade it replaces.
        element->SetDownloaded(item);
    }
    // Three items give 3 * 195 + 40 = 625: the spacing is added once, not per item.
    Object()->setWidth(static_cast<int>(shelfItems.size()) * CHILD_WIDTH + CHILD_SPACING);
}

FreePlayContentElement* FreePlayShelf::AddElement(const std::shared_ptr<ContentDefinition>& item, const QString& label)
{
    auto* element = SceneObjectExtensions::CreateChild<FreePlayContentElement>(
        itemContainer, shelfItemLayout, FreePlayContentElement::Args{label, item->thumbnailIcon});
    element->Object()->SetName(item->identifier);
    // The handler keeps its own share of the item, so the item stays alive as long as the
    // subscription does.
    element->GetButton()->OnClick.Subscribe(this, [this, item] { OnItemClicked.Raise(item); });
    shelfItems << element;
    return element;
}

void FreePlayShelf::SetTitleText(const QString& unitIdentifier, const QString& suffix, const QString& bonusTitle)
{
    if (!titleText->Text().isEmpty())
        return;
    bool isNumbered = false;
    // Takes what follows the last underscore: "A_3" gives step 3, while "A_B" clears the flag and
    // the title is then the suffix alone.
    const int step = unitIdentifier.section('_', -1).toInt(&isNumbered);
    // Tested before the number is used, so a bonus unit's title never shows one.
    if (unitIdentifier.contains("BONUS"))
        titleText->SetText(bonusTitle);
    else
        titleText->SetText(isNumbered ? Format(Get(Text::ShelfTitle), step, suffix) : suffix);
}

} // namespace Quillby
