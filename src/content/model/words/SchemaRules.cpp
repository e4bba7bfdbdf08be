/*
 * Fills and checks the parts of each kind of schema and guards access to them. Filling splits a
 * marked spelling into pairs of letters and, for spoken parts, clips; the checks split it again
 * and compare, except the bridge builder's, which takes the plain word. Parts are reached through
 * Parts and Part, which throw when no schema is bound, so SetSchema comes first.
 */
#include "content/model/words/SchemaRules.h"

#include "content/model/words/WordSchemaUtilities.h"
#include "engine/assets/EnumNames.h"
#include "engine/base/Log.h"

#include <algorithm>

namespace Quillby {

namespace {

constexpr int TWO_PARTS = 2;
constexpr auto PHONETIC_FOLDER = "phonetic/";
constexpr auto LETTERS_FOLDER = "letters/";

QStringList SplitSpelling(const QString& word)
{
    // Empty parts are kept, and a word without "-" comes back as a single part.
    return word.split(u'-');
}

QStringList FirstTwoParts(const QString& word)
{
    const QStringList parts = SplitSpelling(word);
    if (parts.size() < TWO_PARTS)
        throw std::invalid_argument("The spelling \"" + word.toStdString() + "\" must mark two parts.");
    return parts.first(TWO_PARTS);
}

std::vector<PhonicsPair> SpokenPairs(const QStringList& parts, const char* folder)
{
    std::vector<PhonicsPair> pairs;
    for (const QString& part : parts)
        pairs.push_back({part, WordSchemaUtilities::FindAudioClip(part.toLower(), QLatin1String(folder))});
    return pairs;
}

bool IsSpokenPart(const QString& part, const PhonicsPair& pair)
{
    return pair.letters == part && pair.audioClip && pair.audioClip.Name() == part.toLower();
}

bool IsSilentPart(const QString& part, const PhonicsPair& pair)
{
    return pair.letters == part && !pair.audioClip;
}

bool StartsWith(const std::vector<PhonicsPair>& pairs, const QStringList& parts,
                bool (*matches)(const QString&, const PhonicsPair&))
{
    // The size check must come first, because std::equal reads as many pairs as there are parts.
    // Pairs beyond those are ignored.
    return std::ssize(pairs) >= parts.size() && std::equal(parts.begin(), parts.end(), pairs.begin(), matches);
}

} // namespace

std::vector<PhonicsPair>& IWordSchemaRules::Parts() const
{
    if (!schema)
        throw MissingSchemaError("The word has no " + EnumName(SchemaType()).toStdString() + " schema.");
    return schema->combination;
}

const PhonicsPair& IWordSchemaRules::Part(int index) const
{
    if (index < 0 || index >= PartCount())
        throw MissingSchemaError("The word's schema has no part " + std::to_string(index) + ".");
    return Parts()[static_cast<size_t>(index)];
}

void TwoPartSchemaRules::AutoFillValues(const QString& word)
{
    Parts() = SpokenPairs(FirstTwoParts(word), PHONETIC_FOLDER);
}

bool TwoPartSchemaRules::ValidateRules(const QString& word)
{
    // The count is taken from the whole split, so "c-a-t" needs three pairs although only the
    // first two are compared.
    return PartCount() >= SplitSpelling(word).size() && StartsWith(Parts(), FirstTwoParts(word), IsSpokenPart);
}

void SilentPartsSchemaRules::AutoFillValues(const QString& word)
{
    Parts().clear();
    for (const QString& part : SplitSpelling(word))
        Parts().push_back({part, {}});
    maxLength = PartCount();
}

bool SilentPartsSchemaRules::ValidateRules(const QString& word)
{
    const QStringList parts = SplitSpelling(word);
    // Set before the comparison, so the length is updated even when the answer is false.
    maxLength = static_cast<int>(parts.size());
    return StartsWith(Parts(), parts, IsSilentPart);
}

void BridgeBuilderSchemaRules::AutoFillValues(const QString& word)
{
    QStringList parts = FirstTwoParts(word);
    // The bracketed part has to be in front before its brackets are cut off. "ca-(t)" splits into
    // "ca" and "(t)", is swapped to "(t)", "ca", and ends as "t", "ca"; "(c)-at" needs no swap and
    // ends as "c", "at".
    if (!parts.front().contains(u'('))
        parts.swapItemsAt(0, 1);
    parts.front() = parts.front().mid(1, parts.front().size() - 2);
    Parts() = SpokenPairs(parts, PHONETIC_FOLDER);
}

bool BridgeBuilderSchemaRules::ValidateRules(const QString& word)
{
    const auto isSpoken = [](const PhonicsPair& pair) {
        return pair.audioClip && pair.audioClip.Name() == pair.letters;
    };
    // Counting first keeps the getters from throwing on a schema with fewer than two parts. The
    // parts "c" and "at" match the word "cat".
    return PartCount() >= TWO_PARTS && isSpoken(GetDraggableLetters()) && isSpoken(GetRemainingLetters()) &&
           GetDraggableLetters().letters + GetRemainingLetters().letters == word;
}

const PhonicsPair* LettersSchemaRules::GetLetter(int index) const
{
    // An unbound schema and a bad index raise the same exception, so both end as null.
    try {
        return &Part(index);
    } catch (const MissingSchemaError&) {
        Log::Error("Failed to get letter from LettersSchema at index {}", index);
        return nullptr;
    }
}

void LettersSchemaRules::AutoFillValues(const QString& word)
{
    Parts() = SpokenPairs(SplitSpelling(word), LETTERS_FOLDER);
}

bool LettersSchemaRules::ValidateRules(const QString& word)
{
    // Lengths must be equal too, so unlike StartsWith this rejects extra pairs.
    return std::ranges::equal(SplitSpelling(word), Parts(), IsSpokenPart);
}

const PhonicsPair* TumblerSchemaRules::GetLetters(int index) const
{
    // Null covers only a bad index: with no schema bound, PartCount throws for an index of 0 or
    // more.
    return index < 0 || index >= PartCount() ? nullptr : &Part(index);
}

const PhonicsPair& SeesawSchemaRules::GetLetter(int index) const
{
    // This does not count round: with three parts, -1 and -5 both give part 2, and 3 and 7 both
    // give part 0. With no parts, either path throws from Part.
    if (index < 0)
        return Part(PartCount() - 1);
    return Part(index < PartCount() ? index : 0);
}

} // namespace Quillby
