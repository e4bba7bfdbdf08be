/*
 * Joins a schema's parts back into a spelling, and fills them through a rules object made on
 * demand for its type. That object keeps a plain pointer to the schema and must not outlive it.
 */
#include "content/model/words/PhonicsWordSchema.h"

#include "content/model/words/SchemaRules.h"
#include "content/model/words/WordSchemaUtilities.h"
#include "engine/assets/AssetJson.h"

namespace Quillby {

std::unique_ptr<IWordSchemaRules> PhonicsWordSchema::SchemaRules()
{
    auto rules = WordSchemaUtilities::CreateRulesForSchema(schemaType);
    if (rules)
        rules->SetSchema(this);
    return rules;
}

QString PhonicsWordSchema::GetAmalgamation() const
{
    QString letters;
    for (const PhonicsPair& part : combination)
        letters += part.letters;
    return letters;
}

void PhonicsWordSchema::AutoFillSchema(const QString& word)
{
    // A type without rules or an empty spelling leaves the present parts as they are.
    if (const auto rules = SchemaRules(); rules && !word.isEmpty())
        rules->AutoFillValues(word);
}

void PhonicsWordSchema::Describe(AssetFields& fields)
{
    fields("schemaType", schemaType);
    fields("combination", combination);
}

} // namespace Quillby
