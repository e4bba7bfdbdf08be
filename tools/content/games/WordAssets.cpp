#include "games/WordAssets.h"

#include "content/model/words/SchemaRules.h"
#include "content/model/words/WordSchemaUtilities.h"
#include "engine/assets/EnumNames.h"

#include <QScopeGuard>

namespace Quillby {

namespace {

/// A word by itself is said slowly on one low note: the voice's own fall blurs its short vowels (pin, pen). Its short
/// vowel is held for less than the rest of it and its stops for longer, so that the consonants around the vowel are
/// heard as clearly as the vowel.
constexpr Narrator::Manner WORD_MANNER{.stretch = 1.3, .hertz = 100, .timing = {.shortVowels = 0.75, .stops = 1.3}};

} // namespace

WordAssets::WordAssets(MediaShelf& shelf, const Phonics& phonics, const GameRules& rules, QString course)
    : shelf(shelf), phonics(phonics), rules(rules), course(std::move(course))
{
}

WordPtr WordAssets::Of(const Word& word) const
{
    auto record = std::make_shared<PhonicsWordConfig>();
    record->identifier = word.text;
    record->course = course;
    record->word = {word.text,
                    shelf.Say("words/word_" + word.text, Script(word.Spoken() + '.', word.place), WORD_MANNER)};
    if (rules.needs.pictures)
        record->icon = shelf.Picture(word.text, word.picture, word.place);

    if (rules.schema == SchemaType::FullWord)
        record->AddSchema(SchemaType::FullWord);
    else
        AddSchema(*record, rules.schema, rules.Split(word, phonics), word.place);
    if (rules.deal == GameRules::Deal::TwoSounds)
        AddSchema(*record, SchemaType::FirstLetter, phonics.FirstLetterAndRest(word), word.place);
    return record;
}

WordList WordAssets::Of(const WordRefs& words) const
{
    WordList records;
    for (const Word* word : words)
        records.push_back(Of(*word));
    return records;
}

WordPtr WordAssets::Of(const Spelling& letter, bool isCapital) const
{
    auto record = std::make_shared<PhonicsWordConfig>();
    const QString text = isCapital ? letter.name.toUpper() : letter.name;
    const Script script(letter.SpokenName() + ". " + letter.Part().Spoken(), letter.entry.Where());
    record->identifier = (isCapital ? "capital-" : "letter-") + letter.name;
    record->course = course;
    record->word = {text, shelf.Say("letters/sound_" + letter.name, script, WORD_MANNER)};
    record->AddSchema(SchemaType::FullWord);
    return record;
}

AudioClip WordAssets::SoundOf(const Spelling& letter) const
{
    return shelf.Say("sounds/sound_" + letter.name, Script(letter.Part().Spoken(), letter.entry.Where()));
}

void WordAssets::AddSchema(PhonicsWordConfig& record, SchemaType type, const WordParts& parts, const Place& place) const
{
    // The rules ask for a part's clip by its letters alone, but "ow" sounds one way in "snow" and another in "cow".
    WordSchemaUtilities::SetAssetFinder([&](const QString& path) {
        const auto part = std::ranges::find(parts, path.section('/', -1), &WordPart::letters);
        const QString folder = part->phones.isEmpty() ? "silent" : part->phones.join('-');
        return shelf.Say("sounds/" + folder + '/' + part->letters, Script(part->Spoken(), place));
    });
    const auto removeFinder = qScopeGuard([] { WordSchemaUtilities::SetAssetFinder({}); });

    const bool isBridge = type == SchemaType::BridgeBuilder;
    const QString spelling = LettersOf(parts).join('-');
    const std::unique_ptr<IWordSchemaRules> schemaRules = record.AddSchema(type).SchemaRules();
    schemaRules->AutoFillValues(isBridge ? QString("(%1)-%2").arg(parts[0].letters, parts[1].letters) : spelling);
    if (!schemaRules->ValidateRules(isBridge ? record.word.letters : spelling))
        throw Problem(place, QString("\"%1\" is not a valid %2 split").arg(spelling, EnumName(type)));
}

} // namespace Quillby
