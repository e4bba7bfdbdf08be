#pragma once

#include "content/model/words/SchemaRules.h"

#include <QUrl>

#include <functional>

/// The schema factory, and the lookups of clips and pictures by name that authoring uses.
namespace Quillby::WordSchemaUtilities {

inline constexpr QLatin1String WORD_AUDIO_ASSET_PATH("Game/Creative/Audio/Words/");
inline constexpr QLatin1String WORD_SPRITE_ASSET_PATH("Game/Creative/Illustrations/Words/");
inline constexpr QLatin1String WORD_SPRITE_SUFFIX("Sprite");

/// Unbound rules for the type; none for `FullWord`. Throws `std::out_of_range` for a value outside the enumeration.
std::unique_ptr<IWordSchemaRules> CreateRulesForSchema(SchemaType type);

/// Lets a content tool answer the two lookups below: given an extension-less asset path, it names the file. The app
/// installs none, so there they find nothing.
void SetAssetFinder(std::function<QUrl(const QString& path)> finder);

AudioClip FindAudioClip(const QString& name, const QString& optionalPath = {});
QUrl FindIconSprite(const QString& name);

} // namespace Quillby::WordSchemaUtilities
