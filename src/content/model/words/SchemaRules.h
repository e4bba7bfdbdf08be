#pragma once

#include "content/model/words/PhonicsWordSchema.h"

#include <stdexcept>

// A rules object gives names to the parts of one kind of word schema. Games read parts through it; content tools fill
// and check a schema with it. It refers to its schema, so it must not outlive the word.

namespace Quillby {

/// The word has no schema of the kind asked for, or the schema lacks the part.
class MissingSchemaError : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};

class IWordSchemaRules {
public:
    virtual ~IWordSchemaRules() = default;

    virtual Quillby::SchemaType SchemaType() const = 0;
    void SetSchema(PhonicsWordSchema* bound) { schema = bound; }

    /// Authoring: fills the schema from a spelling with "-" between the parts.
    virtual void AutoFillValues(const QString& word) = 0;
    /// Authoring: whether the schema is filled in as that spelling asks.
    virtual bool ValidateRules(const QString& word) = 0;

protected:
    std::vector<PhonicsPair>& Parts() const;
    int PartCount() const { return static_cast<int>(Parts().size()); }
    const PhonicsPair& Part(int index) const;

private:
    PhonicsWordSchema* schema = nullptr;
};

/// Two spoken parts, left to right.
class TwoPartSchemaRules : public IWordSchemaRules {
public:
    void AutoFillValues(const QString& word) override;
    bool ValidateRules(const QString& word) override;
};

/// Any number of parts that are shown but never spoken alone.
class SilentPartsSchemaRules : public IWordSchemaRules {
public:
    void AutoFillValues(const QString& word) override;
    bool ValidateRules(const QString& word) override;

protected:
    /// The part count of the spelling last filled or validated.
    int maxLength = 0;
};

template <Quillby::SchemaType Type, class Base = IWordSchemaRules>
class RulesFor : public Base {
public:
    static constexpr Quillby::SchemaType TYPE = Type;
    Quillby::SchemaType SchemaType() const override { return Type; }
};

class FirstLetterSchemaRules final : public RulesFor<SchemaType::FirstLetter, TwoPartSchemaRules> {
public:
    static constexpr int FIRST_LETTER_INDEX = 0;
    static constexpr int REMAINING_LETTERS_INDEX = 1;

    const PhonicsPair& GetFirstLetter() const { return Part(FIRST_LETTER_INDEX); }
    const PhonicsPair& GetRemainingLetters() const { return Part(REMAINING_LETTERS_INDEX); }
};

class SplitSchemaRules final : public RulesFor<SchemaType::Split, TwoPartSchemaRules> {
public:
    static constexpr int FIRST_SPLIT_INDEX = 0;
    static constexpr int SECOND_SPLIT_INDEX = 1;

    const PhonicsPair& GetFirstLetters() const { return Part(FIRST_SPLIT_INDEX); }
    const PhonicsPair& GetRemainingLetters() const { return Part(SECOND_SPLIT_INDEX); }
};

/// Its authored spelling brackets the draggable part: "(c)-at" or "ca-(t)".
class BridgeBuilderSchemaRules final : public RulesFor<SchemaType::BridgeBuilder> {
public:
    static constexpr int DRAGGED_LETTERS_INDEX = 0;
    static constexpr int REMAINING_LETTERS_INDEX = 1;

    const PhonicsPair& GetDraggableLetters() const { return Part(DRAGGED_LETTERS_INDEX); }
    const PhonicsPair& GetRemainingLetters() const { return Part(REMAINING_LETTERS_INDEX); }

    void AutoFillValues(const QString& word) override;
    /// Takes the plain word: the draggable letters followed by the rest.
    bool ValidateRules(const QString& word) override;
};

class LettersSchemaRules final : public RulesFor<SchemaType::Letters> {
public:
    const std::vector<PhonicsPair>& GetLetters() const { return Parts(); }
    /// Logs an error and answers null when there is no such part.
    const PhonicsPair* GetLetter(int index) const;

    void AutoFillValues(const QString& word) override;
    bool ValidateRules(const QString& word) override;
};

class TumblerSchemaRules final : public RulesFor<SchemaType::Tumbler, SilentPartsSchemaRules> {
public:
    const PhonicsPair& GetFirstLetters() const { return Part(0); }
    const PhonicsPair& GetMiddleLetters() const { return Part(1); }
    const PhonicsPair& GetLastLetters() const { return Part(PartCount() - 1); }
    /// Null outside the parts.
    const PhonicsPair* GetLetters(int index) const;
    /// An authoring figure: 0 until this object has filled or validated a schema.
    int GetLength() const { return maxLength; }
};

class SeesawSchemaRules final : public RulesFor<SchemaType::Seesaw, SilentPartsSchemaRules> {
public:
    /// An index off either end answers the part at the other end.
    const PhonicsPair& GetLetter(int index) const;
    int GetLength() const { return PartCount(); }
};

} // namespace Quillby
