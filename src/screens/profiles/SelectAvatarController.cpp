/*
 * Builds one cell an avatar and reports the clicked one; closing the picker is left to the
 * subscriber.
 */
#include "screens/profiles/SelectAvatarController.h"

#include "learners/account/AccountDefines.h"
#include "screens/profiles/AvatarListConfig.h"
#include "screens/profiles/SelectAvatarView.h"

namespace Quillby {

void SelectAvatarController::Initialize(const Sprite& sprite)
{
    auto* view = CreateChild<SelectAvatarView>(AccountDefines::Resources::SELECT_AVATAR_VIEW);
    view->BackButton()->OnClick.Subscribe(this, [this] { OnBack.Raise(); });

    for (const Sprite& avatar : AvatarListConfig::Load().avatars) {
        // If `sprite` equals none of the list, no cell is ticked.
        const AvatarElement* cell = view->CreateAvatarElement(avatar == sprite);
        cell->Object()->SetName(AvatarListConfig::NameOf(avatar));
        cell->Icon()->SetSprite(avatar);
        // Captures a copy, since the loop's reference is gone by the click.
        cell->SelectButton()->OnClick.Subscribe(this, [this, avatar] { OnAvatarSelected.Raise(avatar); });
    }
}

} // namespace Quillby
