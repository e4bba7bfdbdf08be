/*
 * Loads the avatar list and converts between pictures and stored names.
 */
#include "screens/profiles/AvatarListConfig.h"

#include "core/config/ConfigAsset.h"
#include "learners/account/AccountDefines.h"

#include <QFileInfo>

namespace Quillby {
namespace {

QString AssetName(const Sprite& sprite)
{
    // Drops the folder and the last suffix: "avatars/CatSprite.png" gives "CatSprite", which
    // NameOf shortens to "Cat".
    return QFileInfo{sprite.fileName()}.completeBaseName();
}

} // namespace

AvatarListConfig AvatarListConfig::Load()
{
    return LoadConfigAsset<AvatarListConfig>(AccountDefines::Resources::AVATAR_LIST);
}

QString AvatarListConfig::NameOf(const Sprite& avatar)
{
    return AssetName(avatar).remove("Sprite");
}

void AvatarListConfig::Describe(AssetFields& fields)
{
    fields("avatars", avatars);
}

Sprite AvatarListConfig::GetAvatar(const QString& name) const
{
    // A substring match, because stored names lack the "Sprite" part: "Cat" finds "CatSprite".
    const auto match =
        std::ranges::find_if(avatars, [&](const Sprite& each) { return AssetName(each).contains(name); });
    return match != avatars.end() ? *match : Sprite{};
}

} // namespace Quillby
