/*
 * Shows one item's picture, label and marks, and dims it through a single fade graphic. SetLocked
 * and SetDownloaded both set that fade, so the later call decides it, while the lock's effect on
 * the button stays.
 */
#include "screens/freeplay/FreePlayContentElement.h"

#include "content/downloads/DownloadContent.h"
#include "content/model/catalogue/ItemDefinitions.h"

namespace Quillby {

void FreePlayContentElement::Awake()
{
    // The lock covers the item, and is shown only while the item is locked.
    lockedIcon->Pointer().OnDown.Subscribe(this, [this] { Q_EMIT refused(); });
}

void FreePlayContentElement::Initialize(const Args& args)
{
    iconImage->SetSprite(args.thumbnail);
    identifierText->SetText(args.identifier);
}

void FreePlayContentElement::SetLocked(bool isLocked)
{
    button->SetInteractable(!isLocked);
    lockedIcon->SetActive(isLocked);
    SetOpacity(isLocked);
}

void FreePlayContentElement::SetRewardPresentIcon(bool isLocked, const RewardDefinition& reward)
{
    // An unlocked reward keeps the thumbnail that Initialize gave it.
    if (isLocked)
        iconImage->SetSprite(reward.presentIcon);
}

Task<> FreePlayContentElement::SetDownloaded(std::shared_ptr<ContentDefinition> definition)
{
    const bool isDownloaded = co_await HasDownloadedItem(definition);
    downloadIcon->SetActive(!isDownloaded);
    savedIcon->SetActive(isDownloaded);
    SetOpacity(!isDownloaded);
}

void FreePlayContentElement::SetOpacity(bool isDisabled)
{
    // White at alpha 0.4 for a disabled item and at alpha 0 otherwise: only the colour changes.
    fade->SetColor(QColor::fromRgbF(1, 1, 1, isDisabled ? 0.4F : 0));
}

} // namespace Quillby
