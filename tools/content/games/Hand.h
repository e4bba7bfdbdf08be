#pragma once

#include "games/GameRules.h"
#include "words/Language.h"

namespace Quillby {

/// The words that meet in one game. It takes a word only if the game can use it together with those it already holds.
class Hand {
public:
    using Test = std::function<bool(const Word&)>;

    Hand(const GameRules& rules, const Language& language) : rules(&rules), language(&language) {}

    /// Takes up to `count` words of the pool, in order, passing over those that do not suit or fail the test.
    WordRefs Draw(const WordRefs& pool, int count, const Test& test = {});
    /// Takes all the words, or throws a Problem that says why one does not suit.
    void Insist(const WordRefs& words, const YamlNode& node);

private:
    /// Each of these answers why the word does not suit, or nothing.
    QString Objection(const Word& word) const;
    QString ObjectionAlone(const Word& word) const;
    QString ObjectionBeside(const Word& word, const Word& other) const;
    QString ObjectionAmongAll(const Word& word) const;

    WordParts Split(const Word& word) const { return rules->Split(word, language->phonics); }

    const GameRules* rules;
    const Language* language;
    WordRefs held;
};

} // namespace Quillby
