/*
 * Picks replacement words whose parts cannot be joined into an unfit word. DrawInPlaceOf keeps one
 * slot per part position, holding the letters on offer there, and CanJoinAny tries the
 * combinations across the slots. Fillers go in first, so each pool word is tested against them and
 * the words already drawn.
 */
#include "content/model/words/WordJoins.h"

#include <algorithm>
#include <span>

namespace Quillby::WordJoins {

namespace {

bool CanJoin(QStringView text, std::span<const QStringList> slots)
{
    // The text must be used up exactly when the slots run out. With slots {c, b} and {at, ig},
    // "cat" loses "c", then "at", and matches; "cats" leaves "s" and does not.
    if (slots.empty())
        return text.isEmpty();
    return std::ranges::any_of(slots.front(), [&](const QString& piece) {
        return text.startsWith(piece, Qt::CaseInsensitive) && CanJoin(text.sliced(piece.size()), slots.subspan(1));
    });
}

std::span<const PhonicsPair> PartsOf(const WordPtr& word, SchemaType type)
{
    const PhonicsWordSchema* schema = word->FindSchema(type);
    // The span only views the word's schema, so the word must stay alive and its parts unchanged
    // meanwhile.
    return schema ? std::span{schema->combination} : std::span<const PhonicsPair>{};
}

std::vector<QStringList> With(std::vector<QStringList> slots, std::span<const PhonicsPair> parts)
{
    // A filler may have more or fewer parts than there are slots; the surplus on either side is
    // skipped.
    for (size_t i = 0; i < std::min(slots.size(), parts.size()); ++i)
        slots[i] << parts[i].letters;
    return slots;
}

} // namespace

bool CanJoinAny(const QStringList& texts, const std::vector<QStringList>& slots)
{
    return std::ranges::any_of(texts, [&](const QString& text) { return CanJoin(text, slots); });
}

WordList DrawInPlaceOf(const WordList& own, const WordList& pool, const WordList& fillers, SchemaType schema,
                       const QStringList& unfitWords)
{
    if (own.empty())
        return own;
    std::vector<QStringList> slots(PartsOf(own.front(), schema).size());
    for (const WordPtr& filler : fillers)
        slots = With(slots, PartsOf(filler, schema));

    WordList drawn;
    for (const WordPtr& word : pool) {
        const auto parts = PartsOf(word, schema);
        // With works on a copy, so a rejected word leaves no letters behind in the slots.
        if (parts.size() != slots.size() || LettersOf(drawn).contains(word->word.letters) ||
            CanJoinAny(unfitWords, With(slots, parts)))
            continue;
        slots = With(slots, parts);
        drawn.push_back(word);
        if (drawn.size() == own.size())
            return drawn;
    }
    return own;
}

} // namespace Quillby::WordJoins
