#pragma once

#include "content/model/words/PhonicsPair.h"
#include "content/model/words/SchemaType.h"

#include <memory>
#include <vector>

namespace Quillby {

class IWordSchemaRules;

/// One way of splitting a word. The rules class of its type knows what the parts mean.
struct PhonicsWordSchema {
    SchemaType schemaType = SchemaType::FirstLetter;
    /// The parts in reading order.
    std::vector<PhonicsPair> combination;

    /// New rules bound to this schema; none for `FullWord`.
    std::unique_ptr<IWordSchemaRules> SchemaRules();

    /// The letters of all parts, joined.
    QString GetAmalgamation() const;
    bool IsValid(const QString& word) const { return word == GetAmalgamation(); }

    /// Authoring: fills the parts from a spelling with "-" between them, such as "c-at".
    void AutoFillSchema(const QString& word);

    void Describe(AssetFields& fields);
};

} // namespace Quillby
