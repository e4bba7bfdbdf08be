/*
 * Loads the table of games from games.yaml and cuts words into the parts that a game's schema asks
 * for. Each row starts as a copy of the row it is "like", or else of "defaults", and ReadRow then
 * changes what the row mentions. A base row must therefore be in the table before the rows built
 * on it. Hand uses Split to judge words, and there an empty result means that the word does not
 * fit the schema.
 */
#include "games/GameRules.h"

#include "engine/assets/EnumNames.h"

namespace Quillby {

namespace {

template <class Enum>
Enum ReadEnum(const YamlNode& node)
{
    if (const std::optional<Enum> member = ParseEnum<Enum>(node.Text()))
        return *member;
    // Reject does not return, so no value is needed after it.
    node.Reject(QString("\"%1\" is not one of: %2").arg(node.Text(), EnumNames<Enum>().join(", ")));
}

template <class Value>
Value Choose(const QMap<QString, Value>& choices, const QString& name, const YamlNode& node)
{
    // Looking up a missing key in a constant QMap gives a default value and no error. Without this
    // test a misspelt name would pass as a null member pointer or a blank row.
    if (!choices.contains(name))
        node.Reject(QString("\"%1\" is not one of: %2").arg(name, choices.keys().join(", ")));
    return choices[name];
}

GameRules::Needs ReadNeeds(const YamlNode& node)
{
    using Needs = GameRules::Needs;
    // Each name leads to the flag it sets. A new need takes a field in Needs and an entry here.
    static const QMap<QString, bool Needs::*> NEEDS{{"pictures", &Needs::pictures},
                                                    {"by-ear", &Needs::byEar},
                                                    {"one-rime", &Needs::oneRime},
                                                    {"one-piece-a-letter", &Needs::onePieceALetter},
                                                    {"distinct-answers", &Needs::distinctAnswers},
                                                    {"safe-joins", &Needs::safeJoins},
                                                    {"safe-scramble", &Needs::safeScramble}};
    Needs needs;
    for (const QString& name : node.Words())
        needs.*Choose(NEEDS, name, node) = true;
    return needs;
}

/// Changes what the row mentions and keeps the rest.
void ReadRow(GameRules& rules, const YamlNode& row)
{
    using enum GameRules::Deal;
    static const QMap<QString, GameRules::Deal> DEALS{{"words", Words},
                                                      {"grid", Grid},
                                                      {"bins", Bins},
                                                      {"tiles", Tiles},
                                                      {"targets", Targets},
                                                      {"letters", Letters},
                                                      {"both-cases", BothCases},
                                                      {"first-sound", FirstSound},
                                                      {"two-sounds", TwoSounds},
                                                      {"missing-letter", MissingLetter}};
    // The keys of this map are also the allowed keys of a row, so a new count has to be added only
    // here and in the struct.
    static const QMap<QString, int GameRules::*> COUNTS{{"wordCount", &GameRules::wordCount},
                                                        {"rounds", &GameRules::rounds},
                                                        {"wordsInRound", &GameRules::wordsInRound},
                                                        {"words", &GameRules::words},
                                                        {"others", &GameRules::others},
                                                        {"fewestLetters", &GameRules::fewestLetters},
                                                        {"mostLetters", &GameRules::mostLetters},
                                                        {"reels", &GameRules::reels}};
    row.AllowKeys(COUNTS.keys() + QStringList{"like", "type", "subType", "followsScene", "schema", "deal", "needs",
                                              "introductionSeconds", "say", "thumbnail"});
    // The present value serves as the fallback, so a count that the row leaves out stays as
    // inherited.
    for (const auto& [key, field] : COUNTS.asKeyValueRange())
        rules.*field = row[key].Count(rules.*field);
    if (row["type"])
        rules.type = ReadEnum<ActivityType>(row["type"]);
    if (row["subType"])
        rules.subType = ReadEnum<ActivitySubType>(row["subType"]);
    if (row["schema"])
        rules.schema = ReadEnum<SchemaType>(row["schema"]);
    if (row["deal"])
        rules.deal = Choose(DEALS, row["deal"].Text(), row["deal"]);
    // The list replaces the inherited needs and does not add to them. A row that says "one-rime"
    // and is like one with "pictures" needs only one rime, unless it repeats "pictures".
    if (row["needs"])
        rules.needs = ReadNeeds(row["needs"]);
    if (row["thumbnail"])
        rules.thumbnail = row["thumbnail"];
    // A row can switch this on but cannot switch off what it inherits.
    rules.followsScene |= row["followsScene"].Flag();
    rules.introductionSeconds = row["introductionSeconds"].Number(rules.introductionSeconds);
    // Scripts are merged field by field, unlike the needs: a row that gives one script keeps the
    // inherited ones for other fields.
    for (const auto& [field, script] : row["say"].Entries())
        rules.speech[field] = script;
}

} // namespace

WordParts GameRules::Split(const Word& word, const Phonics& phonics) const
{
    switch (schema) {
    case SchemaType::FirstLetter: {
        // A blend or a digraph is never cut in two.
        const WordParts halves = word.OnsetAndRime();
        // The onset decides: "c" in "cat" has one letter and may be cut off, while "sh" in "ship"
        // has two, so that word gets no parts. The test for empty comes first because front()
        // needs an element.
        return !halves.empty() && halves.front().letters.size() == 1 ? phonics.FirstLetterAndRest(word) : WordParts();
    }
    case SchemaType::Split:
    case SchemaType::BridgeBuilder: return word.OnsetAndRime();
    case SchemaType::Letters: return word.spellings;
    case SchemaType::Seesaw: return word.StartMiddleEnd();
    // Three reels stand for start, middle and end, however many spellings these hold. Other
    // numbers need one spelling to a reel: with 4 reels, a word of 5 spellings gets no parts.
    case SchemaType::Tumbler:
        if (reels == 3)
            return word.StartMiddleEnd();
        return std::ssize(word.spellings) == reels ? word.spellings : WordParts();
    case SchemaType::FullWord: break;
    }
    return {};
}

QMap<QString, GameRules> GameRules::LoadAll(Studio& studio)
{
    QMap<QString, GameRules> table;
    studio.ReadEntries("courses/games.yaml", [&](const QString& name, const YamlNode& row) {
        // This is a copy, so changes to the new row leave its base alone. While the table is still
        // empty, value() gives a fresh GameRules, and the "defaults" row thus starts from the
        // initial values in the struct.
        GameRules rules = row["like"] ? Choose(table, row["like"].Text(), row["like"]) : table.value("defaults");
        // Set after the copy, which brought along the name of the base row.
        rules.name = name;
        ReadRow(rules, row);
        table[name] = rules;
    });
    // It is only a base for other rows and must not be found as a game. It can go only now, since
    // rows look it up while they are read.
    table.remove("defaults");
    return table;
}

} // namespace Quillby
