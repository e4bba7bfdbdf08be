#pragma once

#include "content/model/catalogue/ContentInterfaces.h"
#include "content/model/words/PhonicsWordSchema.h"
#include "content/model/words/SchemaRules.h"

#include <QStringList>
#include <QUrl>

namespace Quillby {

/// A word that a game shows, says or asks for: its letters, sound and picture, and the ways it can be split.
class PhonicsWordConfig : public IContent {
public:
    PhonicsPair word;
    QUrl icon;
    QString identifier;
    QString course;
    std::vector<std::shared_ptr<PhonicsWordSchema>> schemas;

    QString Identifier() const override { return identifier; }

    bool HasSchema() const { return !schemas.empty(); }

    template <class Rules>
    bool HasSchema() const
    {
        return FindSchema(Rules::TYPE) != nullptr;
    }

    /// Rules bound to the first schema of their type. If there is none, their accessors throw `MissingSchemaError`.
    template <class Rules>
    Rules GetSchema() const
    {
        Rules rules;
        rules.SetSchema(FindSchema(Rules::TYPE));
        return rules;
    }

    PhonicsWordSchema* FindSchema(SchemaType type) const;
    PhonicsWordSchema& AddSchema(SchemaType type, std::vector<PhonicsPair> parts = {});

    void Describe(AssetFields& fields);
};

using WordPtr = std::shared_ptr<PhonicsWordConfig>;
using WordList = std::vector<WordPtr>;

/// The spelling of each word, in order.
QStringList LettersOf(const WordList& words);

} // namespace Quillby
