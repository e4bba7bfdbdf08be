#pragma once

#include "engine/base/Types.h"

#include <vector>

namespace Quillby {

class AssetFields;

/// The pictures that a learner can choose from, and the way between a picture and the name that a profile stores.
struct AvatarListConfig {
    /// From the resource "Account/AvatarList".
    static AvatarListConfig Load();
    /// The name under which a profile stores this picture.
    static QString NameOf(const Sprite& avatar);

    void Describe(AssetFields& fields);

    int AvatarsLength() const { return static_cast<int>(avatars.size()); }
    Sprite GetAvatar(int index) const { return avatars.at(index); }
    /// The first whose asset name contains `name`; empty when none does.
    Sprite GetAvatar(const QString& name) const;

    std::vector<Sprite> avatars;
};

} // namespace Quillby
