/*
 * Creates unbound rules for a schema type and turns asset names into addresses through one
 * replaceable function. That function is shared by all callers, so it must be installed before
 * schemas are filled if their clips are to be found.
 */
#include "content/model/words/WordSchemaUtilities.h"

namespace Quillby::WordSchemaUtilities {

namespace {

std::function<QUrl(const QString&)> assetFinder;

QUrl FindAsset(const QString& path)
{
    // Calling an empty std::function would throw, hence the check.
    return assetFinder ? assetFinder(path) : QUrl();
}

} // namespace

std::unique_ptr<IWordSchemaRules> CreateRulesForSchema(SchemaType type)
{
    switch (type) {
    case SchemaType::FirstLetter: return std::make_unique<FirstLetterSchemaRules>();
    case SchemaType::Letters: return std::make_unique<LettersSchemaRules>();
    case SchemaType::Tumbler: return std::make_unique<TumblerSchemaRules>();
    case SchemaType::Split: return std::make_unique<SplitSchemaRules>();
    case SchemaType::BridgeBuilder: return std::make_unique<BridgeBuilderSchemaRules>();
    case SchemaType::Seesaw: return std::make_unique<SeesawSchemaRules>();
    case SchemaType::FullWord: return nullptr;
    }
    // Reached only by a number cast to the type that matches no member.
    throw std::out_of_range("There is no schema type " + std::to_string(static_cast<int>(type)) + ".");
}

void SetAssetFinder(std::function<QUrl(const QString&)> finder)
{
    assetFinder = std::move(finder);
}

AudioClip FindAudioClip(const QString& name, const QString& optionalPath)
{
    // The optional path brings its own closing slash: "phonetic/" and "at" ask for
    // "Game/Creative/Audio/Words/phonetic/at".
    return AudioClip(FindAsset(WORD_AUDIO_ASSET_PATH + optionalPath + name));
}

QUrl FindIconSprite(const QString& name)
{
    return FindAsset(WORD_SPRITE_ASSET_PATH + name + WORD_SPRITE_SUFFIX);
}

} // namespace Quillby::WordSchemaUtilities
