#include "content/model/words/AbcUtils.h"
#include "content/model/words/WordSchemaUtilities.h"

#include <gtest/gtest.h>

namespace Quillby {

namespace {

// Writes a part with a clip as its letters, an equals sign and the last two steps of the clip's
// path, such as "C=phonetic/c"; a part without a clip is just its letters.
QString PartsOf(const PhonicsWordSchema& schema)
{
    QStringList parts;
    for (const PhonicsPair& part : schema.combination)
        parts.append(part.audioClip ? part.letters + '=' + part.audioClip.Url().path().section('/', -2) : part.letters);
    return parts.join(' ');
}

// Makes one word for each character, so "bAaBc" gives five words in that order.
WordList Letters(const QString& letters)
{
    WordList words;
    for (const QChar letter : letters)
        words.emplace_back(std::make_shared<PhonicsWordConfig>())->word.letters = letter;
    return words;
}

TEST(WordSchema, FillsItsPartsFromAMarkedSpellingAndChecksThem)
{
    // Hyphens cut a spelling into parts, and brackets mark the part that goes first: "ca-(t)"
    // becomes t, ca, so its check accepts "tca" and refuses "cat". A capital stays in the part,
    // but its clip is found under the small letter. Tumbler and Seesaw parts get no clips.
    const struct {
        SchemaType type;
        const char *spelling, *parts, *accepted, *rejected;
    } cases[] = {
        {SchemaType::FirstLetter, "C-at", "C=phonetic/c at=phonetic/at", "C-at", "c-at"},
        {SchemaType::Split, "sh-ip", "sh=phonetic/sh ip=phonetic/ip", "sh-ip", "sh-ip-s"},
        {SchemaType::Letters, "f-i-sh", "f=letters/f i=letters/i sh=letters/sh", "f-i-sh", "f-i"},
        {SchemaType::BridgeBuilder, "(c)-at", "c=phonetic/c at=phonetic/at", "cat", "atc"},
        {SchemaType::BridgeBuilder, "ca-(t)", "t=phonetic/t ca=phonetic/ca", "tca", "cat"},
        {SchemaType::Tumbler, "f-r-o-g", "f r o g", "f-r-o-g", "f-r-o-g-s"},
        {SchemaType::Seesaw, "p-i-n", "p i n", "p-i-n", "p-a-n"},
    };
    WordSchemaUtilities::SetAssetFinder([](const QString& path) { return QUrl(path); });
    for (const auto& [type, spelling, parts, accepted, rejected] : cases) {
        SCOPED_TRACE(spelling);
        PhonicsWordSchema schema{type};
        schema.AutoFillSchema(spelling);
        EXPECT_EQ(PartsOf(schema), parts);
        EXPECT_TRUE(schema.SchemaRules()->ValidateRules(accepted));
        EXPECT_FALSE(schema.SchemaRules()->ValidateRules(rejected));
    }
    // The finder is set through a static call and would outlast this test, so it is taken out
    // again.
    WordSchemaUtilities::SetAssetFinder({});
}

TEST(WordSchema, RulesBindToTheFirstSchemaOfTheirTypeOrFail)
{
    PhonicsWordConfig word;
    // A schema of another type comes first, so the lookup has to go by type and not by position.
    word.AddSchema(SchemaType::FullWord);
    word.AddSchema(SchemaType::Split, {{"sh"}, {"ip"}});
    word.AddSchema(SchemaType::Split, {{"shi"}, {"p"}});

    // Two Split schemas are present, and the one added first wins: "sh" and not "shi".
    EXPECT_EQ(word.GetSchema<SplitSchemaRules>().GetFirstLetters().letters, "sh");
    EXPECT_FALSE(word.HasSchema<TumblerSchemaRules>());
    // Asking for rules of an absent type is allowed up to the point of use. Letters that must
    // exist then throw, while the lookup by index below answers null.
    EXPECT_THROW(word.GetSchema<TumblerSchemaRules>().GetLastLetters(), MissingSchemaError);
    EXPECT_EQ(word.GetSchema<LettersSchemaRules>().GetLetter(0), nullptr);
}

TEST(WordSchema, IndicesOffTheEndWrapOnASeesawAndFindNothingElsewhere)
{
    PhonicsWordConfig word;
    for (const SchemaType type : {SchemaType::Seesaw, SchemaType::Tumbler, SchemaType::Letters})
        word.AddSchema(type, {{"p"}, {"i"}, {"n"}});

    // With three letters, index -1 wraps round to the last and index 3 to the first. The other two
    // types return a pointer and report such an index as null.
    EXPECT_EQ(word.GetSchema<SeesawSchemaRules>().GetLetter(-1).letters, "n");
    EXPECT_EQ(word.GetSchema<SeesawSchemaRules>().GetLetter(3).letters, "p");
    EXPECT_EQ(word.GetSchema<TumblerSchemaRules>().GetLetters(-1), nullptr);
    EXPECT_EQ(word.GetSchema<LettersSchemaRules>().GetLetter(3), nullptr);
}

TEST(AbcUtils, SwapsAndFiltersLettersByCase)
{
    using namespace AbcUtils;
    // Holds both cases of a and b but only a small c, which leaves c without a capital to swap to.
    const WordList words = Letters("bAaBc");
    const CaseMap cases = GetLettersCaseDictionary(words);

    EXPECT_TRUE(ConfigsAreMixedCases(words));
    EXPECT_FALSE(ConfigsAreMixedCases(Letters("AB")));
    // Keeps the small letters in their original order: b, a, c.
    EXPECT_EQ(LettersOf(FilterConfigsByCase(words, LOWER_CASE, cases)).join(""), "bac");
    EXPECT_EQ(LettersOf(SwapConfigsListToCase(Letters("aBa"), UPPER_CASE, cases)).join(""), "ABA");
    // Without a case map there is nothing to swap with, so the same words come back.
    EXPECT_EQ(SwapConfigsListToCase(words, UPPER_CASE, std::nullopt), words);
    // The last word is "c", which has no capital in the map, so the swap throws.
    EXPECT_THROW(SwapConfigToCase(words.back(), UPPER_CASE, cases), std::out_of_range);
}

} // namespace

} // namespace Quillby
