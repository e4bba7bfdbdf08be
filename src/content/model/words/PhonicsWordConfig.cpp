/*
 * Looks up and adds the ways a word is split, lists its stored fields and gathers the spellings of
 * a word list.
 */
#include "content/model/words/PhonicsWordConfig.h"

#include "engine/assets/AssetJson.h"

#include <algorithm>

namespace Quillby {

PhonicsWordSchema* PhonicsWordConfig::FindSchema(SchemaType type) const
{
    // The first match wins, so a second schema of the same type stays hidden behind it.
    const auto found = std::ranges::find(schemas, type, &PhonicsWordSchema::schemaType);
    return found == schemas.end() ? nullptr : found->get();
}

PhonicsWordSchema& PhonicsWordConfig::AddSchema(SchemaType type, std::vector<PhonicsPair> parts)
{
    // The reference stays valid when the list grows, because the list holds pointers and the
    // schema itself does not move.
    return *schemas.emplace_back(std::make_shared<PhonicsWordSchema>(type, std::move(parts)));
}

void PhonicsWordConfig::Describe(AssetFields& fields)
{
    fields("word", word);
    fields("icon", icon);
    fields("identifier", identifier);
    fields("course", course);
    fields("schemas", schemas);
}

QStringList LettersOf(const WordList& words)
{
    QStringList letters;
    for (const WordPtr& config : words)
        letters.append(config->word.letters);
    return letters;
}

} // namespace Quillby
