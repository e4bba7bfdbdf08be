/*
 * Turns one row of game rules and the current lesson into a filled configuration. Deal creates it,
 * copies the fixed fields, runs the one deal that the row asks for and ends with AddSpeech. The
 * deals get their words through Pick, which either takes those the author named or draws from a
 * pool. Both ways go through the same Hand, so words of a second pick are also judged against
 * those of the first.
 */
#include "games/Dealer.h"

#include "base/Files.h"
#include "engine/assets/AssetJson.h"

namespace Quillby {

namespace {

YamlNode NamedWords(const YamlNode& options)
{
    return options.IsMap() ? options["words"] : options;
}

/// A clip's name tells its text, so that two games that say the same share one clip and one recording.
QString ClipName(const QString& field, const QString& script)
{
    // The field must end in "Audio", since that many characters are cut off blindly:
    // "introductionAudio" gives "games/introduction-" and the first eight characters of the hash.
    return "games/" + field.chopped(qstrlen("Audio")) + '-' + Files::Sha256(script.toUtf8()).left(8);
}

} // namespace

Dealer::Dealer(Table table, const GameRules& rules, const YamlNode& options)
    : table(table), rules(rules), options(options), namedWords(NamedWords(options)),
      usesSightWords(namedWords.Text({}) == "sight"), hand(rules, table.language),
      assets(table.shelf, table.language.phonics, rules, table.lesson.course), variables(table.lesson.variables)
{
    if (options.IsMap())
        options.AllowKeys({"words", "others", "against", "bins"});
    // "sight" is no list of words. With the node emptied, Pick draws from a pool instead, and
    // FreshWords makes the sight words that pool.
    if (usesSightWords)
        namedWords = {};
}

std::shared_ptr<ActivityConfig> Dealer::Deal(const QString& identifier)
{
    config = ActivityConfig::Create(rules.type);
    config->name = identifier;
    config->activityType = rules.type;
    config->activitySubType = rules.subType;
    config->schemaType = rules.schema;
    config->wordCount = rules.wordCount;
    config->rounds = rules.rounds;
    // Only board games have this field, and As rejects other types, so a row that leaves it at 0
    // must not get here.
    if (rules.wordsInRound > 0)
        As<BoardActivityConfig>().wordsInRound = rules.wordsInRound;

    using enum GameRules::Deal;
    switch (rules.deal) {
    case Words: DealWords(); break;
    case Grid: DealGrid(); break;
    case Bins: DealBins(); break;
    case Tiles: DealTiles(); break;
    case Targets: DealTargets(); break;
    case Letters: DealLetters(false); break;
    case BothCases: DealLetters(true); break;
    case FirstSound: DealFirstSound(); break;
    case TwoSounds: DealTwoSounds(); break;
    case MissingLetter: DealMissingLetter(); break;
    }
    // Comes after the deal, which may still set variables that the scripts use, as DealTwoSounds
    // does with "otherSound".
    AddSpeech();
    return config;
}

void Dealer::AddSpeech()
{
    // The clips are read in by field name, so a configuration takes those it has fields for and ignores the others.
    QJsonObject clips;
    for (const auto& [field, node] : rules.speech.asKeyValueRange()) {
        const std::vector<YamlNode> choices = node.IsList() ? node.Items() : std::vector{node};
        // Varies the script without chance: 7 earlier words and turn 1 with 3 choices give 8 % 3 =
        // 2, the third script.
        const size_t choice = (table.lesson.earlierWords.size() + size_t(table.turn)) % choices.size();
        const QString script = variables.Fill(choices[choice]);
        const double leastSeconds = field == "introductionAudio" ? rules.introductionSeconds : 0;
        // The least length is part of the hashed text, so the same script with another minimum
        // gets a clip of its own.
        clips[field] = table.shelf
                           .Say(ClipName(field, script + QString::number(leastSeconds)), Script(script, node.Where()),
                                {.leastSeconds = leastSeconds})
                           .toString();
    }
    AssetFields fields(clips, QUrl());
    config->Describe(fields);
}

WordRefs Dealer::Pick(const YamlNode& node, const WordRefs& pool, int count, const Hand::Test& test,
                      const QString& failure)
{
    if (!node) {
        const WordRefs drawn = hand.Draw(pool, count, test);
        RequireCount(drawn, count);
        return drawn;
    }
    const WordRefs named = table.language.lexicon.Listed(node);
    for (const Word* word : named) {
        table.lesson.RequireReadable(*word, node.Where());
        if (test && !test(*word))
            node.Reject(QString("%1 cannot use \"%2\": %3").arg(rules.name, word->text, failure));
    }
    hand.Insist(named, node);
    // For named words the count is only a minimum and extra ones are kept, whereas a draw stops at
    // the count.
    RequireCount(named, count);
    return named;
}

void Dealer::RequireCount(const WordRefs& words, int count) const
{
    if (std::ssize(words) < count)
        options.Reject(
            QString("too few words for %1: it needs %2 and has %3").arg(rules.name).arg(count).arg(words.size()));
}

WordRefs Dealer::FreshWords() const
{
    if (usesSightWords)
        return table.lesson.sightWords;
    WordRefs words = table.lesson.words;
    // With 5 words, turn 3 starts at 2 * 3 % 5 = 1, the second word. An empty list is left alone
    // because the remainder would divide by zero.
    if (!words.empty())
        std::ranges::rotate(words, words.begin() + 2 * table.turn % std::ssize(words));
    return words;
}

// The order is the order of preference, as Draw takes from the front. A word may occur more than
// once here, but the Hand refuses one that it already holds.
WordRefs Dealer::AnyWords() const
{
    WordRefs words = FreshWords();
    for (const WordRefs& more : {table.lesson.earlierWords, table.language.lexicon.All()})
        words.insert(words.end(), more.begin(), more.end());
    return words;
}

} // namespace Quillby
