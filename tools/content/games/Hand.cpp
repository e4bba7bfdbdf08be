/*
 * Decides which words may meet in one game and remembers those it has taken. Objection tests a
 * candidate alone, then beside each held word, then together with all of them, and the first
 * reason found is the answer. Draw passes over a word with an objection, while Insist rejects the
 * node. Nothing is ever taken out of `held`, so the order in which words are offered affects which
 * later ones still fit.
 */
#include "games/Hand.h"

#include "engine/assets/EnumNames.h"

namespace Quillby {

WordRefs Hand::Draw(const WordRefs& pool, int count, const Test& test)
{
    WordRefs drawn;
    for (const Word* word : pool) {
        if (std::ssize(drawn) >= count)
            break;
        if ((!test || test(*word)) && Objection(*word).isEmpty()) {
            drawn.push_back(word);
            // Held at once, so that the next candidate is judged against it. A word taken is not
            // given back to make room for others, and the result can be shorter than `count`,
            // which the caller has to check.
            held.push_back(word);
        }
    }
    return drawn;
}

void Hand::Insist(const WordRefs& words, const YamlNode& node)
{
    for (const Word* word : words) {
        if (const QString objection = Objection(*word); !objection.isEmpty())
            node.Reject(QString("%1 cannot use \"%2\": %3").arg(rules->name, word->text, objection));
        held.push_back(word);
    }
}

QString Hand::Objection(const Word& word) const
{
    // Must come first: the tests beside other words take the front or back of a word's parts, and
    // this one refuses words that a cutting schema leaves without them.
    QString objection = ObjectionAlone(word);
    for (const Word* other : held) {
        if (objection.isEmpty())
            objection = ObjectionBeside(word, *other);
    }
    return objection.isEmpty() ? ObjectionAmongAll(word) : objection;
}

QString Hand::ObjectionAlone(const Word& word) const
{
    const WordParts parts = Split(word);
    if (rules->schema != SchemaType::FullWord && parts.size() < 2)
        return QString("it does not fit the %1 schema").arg(EnumName(rules->schema));
    // Both limits are inclusive, and 0 does not mean "no limit": with mostLetters at 0, no word
    // with letters passes.
    if (word.text.size() < rules->fewestLetters || word.text.size() > rules->mostLetters)
        return QString("it must have %1 to %2 letters").arg(rules->fewestLetters).arg(rules->mostLetters);
    if (rules->needs.pictures && word.picture.isEmpty())
        return "it has no picture";
    // Three pieces for a word of four letters fail, and so does a silent last piece. The
    // comparison of sizes also keeps back() from being called on an empty list.
    if (rules->needs.onePieceALetter && (std::ssize(parts) != word.text.size() || parts.back().phones.isEmpty()))
        return "each of its letters must have a sound of its own";
    if (rules->needs.safeScramble && language->cautions.CanSpellUnfit(word.text))
        return "its letters can spell an unfit word";
    return {};
}

QString Hand::ObjectionBeside(const Word& word, const Word& other) const
{
    const GameRules::Needs& needs = rules->needs;
    // Words are told apart by address, not by text.
    if (&word == &other)
        return "it is there twice";
    if (needs.pictures && language->cautions.LookAlike(word, other))
        return QString("its picture looks like that of \"%1\"").arg(other.text);
    if (needs.byEar && Cautions::SoundAlike(word.phones, other.phones))
        return QString("it sounds too much like \"%1\"").arg(other.text);
    if (needs.oneRime && Split(word).back().letters != Split(other).back().letters)
        return QString("it does not end like \"%1\"").arg(other.text);
    if (needs.distinctAnswers) {
        // The games refuse as a wrong answer any word that holds the right piece anywhere.
        const auto answer = [&](const Word& of) {
            // In a flipped game the last piece is missing, otherwise the first. With "c" missing
            // from "cat", the word "pack" is refused because it contains a "c".
            return (rules->subType == ActivitySubType::Flipped ? Split(of).back() : Split(of).front()).letters;
        };
        if (word.text.contains(answer(other)) || other.text.contains(answer(word)))
            return QString("it shares its missing piece with \"%1\"").arg(other.text);
    }
    return {};
}

QString Hand::ObjectionAmongAll(const Word& word) const
{
    // Works on a copy, as the candidate is not yet accepted.
    WordRefs all = held;
    all.push_back(&word);
    QString letters;
    std::vector<QStringList> slots;
    for (const Word* member : all) {
        letters += member->text;
        if (!rules->needs.safeJoins)
            continue;
        const WordParts parts = Split(*member);
        slots.resize(parts.size());
        // Gathers the pieces by position: "c" + "at" and "h" + "op" give the slots {c, h} and {at,
        // op}.
        for (size_t i = 0; i < parts.size(); ++i)
            slots[i] << parts[i].letters;
    }
    // A grid is judged by the letters of all its words mixed together, whether or not safeJoins is
    // set. For other deals without that need, the slots are empty.
    const bool isUnfit = rules->deal == GameRules::Deal::Grid ? language->cautions.CanSpellUnfit(letters)
                                                              : language->cautions.CanJoinUnfit(slots);
    return isUnfit ? "with the other words, its pieces can spell an unfit word" : QString();
}

} // namespace Quillby
