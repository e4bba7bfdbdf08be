#pragma once

#include "engine/assets/AssetJson.h"
#include "engine/assets/Resources.h"

namespace Quillby {

/// Reads a configuration record from the built-in JSON resource at `path`. Without one, the record keeps its defaults.
template <class Config>
Config LoadConfigAsset(const QString& path)
{
    const QUrl file = Resources::Find(path, {"json"});
    return file.isEmpty() ? Config{} : *AssetJson::Load<Config>(file);
}

} // namespace Quillby
