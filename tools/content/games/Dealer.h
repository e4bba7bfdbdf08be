#pragma once

#include "content/model/activities/ActivityConfig.h"
#include "games/Hand.h"
#include "games/WordAssets.h"
#include "words/Lesson.h"

namespace Quillby {

/// Fills the configuration of one game in one lesson. Words that the author names must all suit the game; otherwise it
/// picks those of the lesson that do, and brings back earlier ones. The same lesson always gives the same game.
class Dealer {
public:
    struct Table {
        MediaShelf& shelf;
        const Language& language;
        const Lesson& lesson;
        /// The game's place in the lesson. Each starts at a different word.
        int turn = 0;
    };

    /// The options are a list of words, "sight", or pairs of words, others, against and bins. They may be absent.
    Dealer(Table table, const GameRules& rules, const YamlNode& options);

    /// Throws a Problem when the lesson cannot supply the game.
    std::shared_ptr<ActivityConfig> Deal(const QString& identifier);

private:
    // The reading and spelling games, in WordDeals.cpp.
    void DealWords();
    void DealGrid();
    void DealBins();
    void DealTiles();
    void DealTargets();
    WordRefs PickWords();
    WordRefs PickOthers();
    QStringList ExtraTiles(const Word& word, const WordPart& like, int count) const;

    // The alphabet games, in LetterDeals.cpp.
    void DealLetters(bool inBothCases);
    void DealFirstSound();
    void DealTwoSounds();
    void DealMissingLetter();
    const Spelling& Letter() const;
    std::vector<const Spelling*> OtherLetters() const;
    bool Shows(const Word& word, const Spelling& letter) const;

    /// The words that the node names, which must pass the test; without a node, `count` of the pool that do.
    WordRefs Pick(const YamlNode& node, const WordRefs& pool, int count, const Hand::Test& test = {},
                  const QString& failure = {});
    WordRefs FreshWords() const;
    /// The lesson's words, then earlier ones, then the rest of the lexicon.
    WordRefs AnyWords() const;
    void RequireCount(const WordRefs& words, int count) const;
    void AddSpeech();

    /// The configuration as the class that the deal fills. Throws a Problem if the game's type has another.
    template <class Config>
    Config& As()
    {
        if (auto* typed = dynamic_cast<Config*>(config.get()))
            return *typed;
        options.Reject(QString("the row \"%1\" of games.yaml asks for what its type does not have").arg(rules.name));
    }

    Table table;
    const GameRules& rules;
    YamlNode options;
    YamlNode namedWords;
    bool usesSightWords;
    Hand hand;
    WordAssets assets;
    Variables variables;
    std::shared_ptr<ActivityConfig> config;
};

} // namespace Quillby
