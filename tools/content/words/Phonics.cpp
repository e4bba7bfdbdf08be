/*
 * Loads the table of spellings and searches it to split words into letters with their sounds. The
 * constructor sorts the table longest first, and both searches try it in that order: Match goes
 * back and tries the next spelling when one leads nowhere, while Read keeps the first that fits.
 * Obstacle uses no table, only the parts already stored in the word and what the child knows.
 */
#include "words/Phonics.h"

#include "media/Phones.h"

#include <algorithm>

namespace Quillby {

namespace {

QStringList Unstressed(QStringList phones)
{
    std::ranges::transform(phones, phones.begin(), Phones::Unstressed);
    return phones;
}

/// The letters that the spelling takes from the start of the text; none if it is not there.
QString LettersTaken(const Spelling& spelling, QStringView text)
{
    // A silent e spelling takes only its vowel, and only when exactly one letter and then "e" or
    // "es" follow. For "a_e", "akes" gives "a", while "athe" gives nothing because two letters
    // stand before the e.
    if (!spelling.HasSilentE())
        return text.startsWith(spelling.name) ? spelling.name : QString();
    const bool endsInE = text.size() >= 3 && (text.sliced(2) == u"e" || text.sliced(2) == u"es");
    return endsInE && text.front() == spelling.name.front() ? spelling.name.left(1) : QString();
}

/// The runs of two or more consonants. A last s is left out: "cats" is no harder than "cat".
QStringList Blends(WordParts parts)
{
    // Needs at least one part, which Obstacle ensures by returning early for a word without
    // spellings.
    if (parts.back().letters == "s")
        parts.pop_back();
    QStringList blends;
    QStringList run;
    // An empty part has no phones, so it ends the last run and the loop needs no extra step after
    // it. The parts s-t-a-m-p give "st" and "mp".
    parts.push_back({});
    for (const WordPart& part : parts) {
        if (!part.IsVowel() && !part.phones.isEmpty()) {
            run << part.letters;
            continue;
        }
        if (run.size() > 1)
            blends << run.join("");
        run.clear();
    }
    return blends;
}

} // namespace

Phonics::Phonics(Studio& studio)
{
    studio.ReadEntries("courses/phonics.yaml", [&](const QString& name, const YamlNode& entry) {
        Spelling spelling{.name = name, .sounds = {}, .entry = entry};
        if (entry.IsMap())
            entry.AllowKeys({"sound", "name", "ends", "shape", "strokes"});
        // An entry is either the sounds themselves or a map that has them under "sound". Commas
        // separate alternatives, and their order matters because the first is the one Part()
        // gives.
        for (const QString& sound : (entry.IsMap() ? entry["sound"] : entry).Text().split(','))
            spelling.sounds.push_back(Script::ParsePhones(sound, entry.Where()));
        spellings.push_back(spelling);
    });
    // The size is negated to put long names first, and equal lengths go by name, so the order does
    // not depend on the file's.
    std::ranges::sort(spellings, {},
                      [](const Spelling& spelling) { return std::pair(-spelling.name.size(), spelling.name); });
}

const Spelling* Phonics::Find(const QString& name) const
{
    const auto found = std::ranges::find(spellings, name, &Spelling::name);
    return found == spellings.end() ? nullptr : &*found;
}

// A depth-first search in which `found` holds the parts chosen so far. It succeeds only when
// letters and phones run out together, and on failure leaves `found` as it was.
bool Phonics::Match(QStringView text, const QStringList& phones, const QStringList& cuts, WordParts& found) const
{
    if (text.isEmpty())
        return phones.isEmpty();
    const auto tryPart = [&](const WordPart& part) {
        // Near the end mid() returns fewer phones than asked for, so a sound that is too long
        // simply differs.
        if (phones.mid(0, part.phones.size()) != part.phones)
            return false;
        // The size of `found` is the index of the part being tried. Past the last cut value() is
        // empty, which rejects a surplus part.
        if (!cuts.isEmpty() && cuts.value(std::ssize(found)) != part.letters)
            return false;
        found.push_back(part);
        if (Match(text.sliced(part.letters.size()), phones.mid(part.phones.size()), cuts, found))
            return true;
        found.pop_back();
        return false;
    };

    // Two parts after a silent e vowel the e itself is due, and nothing else is tried. In "cake"
    // the parts c, a and k are followed by an "e" without phones.
    if (found.size() >= 2 && found[found.size() - 2].spelling.endsWith("_e"))
        return text.startsWith(u'e') && tryPart({"e", {}, {}});
    return std::ranges::any_of(spellings, [&](const Spelling& spelling) {
        const QString letters = LettersTaken(spelling, text);
        return !letters.isEmpty() && std::ranges::any_of(spelling.sounds, [&](const QStringList& sound) {
            return tryPart({letters, sound, spelling.name});
        });
    });
}

WordParts Phonics::SoundOut(const QString& text, const QStringList& phones, const QStringList& cuts) const
{
    WordParts found;
    // The result can be ignored, because a failed search has removed all it added.
    Match(text, Unstressed(phones), cuts, found);
    return found;
}

WordParts Phonics::FirstLetterAndRest(const Word& word) const
{
    const Spelling* letter = Find(word.text.left(1));
    if (!letter || word.text.size() < 2)
        return {};
    for (const QStringList& sound : letter->sounds) {
        // The word must have more phones than the sound, so that the rest is never without any.
        if (word.phones.size() > sound.size() && Unstressed(word.phones.first(sound.size())) == sound) {
            const QStringList rest = word.phones.mid(sound.size());
            // In a word of one syllable the rest loses its stress: "cat" with /k ae1 t/ gives "at"
            // with /ae t/. Longer words keep theirs.
            return {letter->Part(), {word.text.mid(1), word.Syllables() == 1 ? Unstressed(rest) : rest, {}}};
        }
    }
    return {};
}

WordPart Phonics::Read(const QString& pattern, const Place& place) const
{
    if (const Spelling* spelling = Find(pattern))
        return spelling->Part();
    // The part's spelling stays empty, since the pattern is made of several.
    WordPart part{pattern, {}, {}};
    for (QString rest = pattern; !rest.isEmpty();) {
        const auto next = std::ranges::find_if(
            spellings, [&](const Spelling& spelling) { return !LettersTaken(spelling, rest).isEmpty(); });
        if (next == spellings.end())
            throw Problem(place, QString("\"%1\" is not made of spellings in phonics.yaml").arg(pattern));
        // An n before k sounds as "ng", whatever the table gives first: "ink" ends in /ng k/.
        part.phones += rest.startsWith("nk") ? QStringList{"ng"} : next->sounds.front();
        // After a silent e spelling only the consonant is left to read: "ake" leaves "k", and the
        // e is dropped.
        rest = next->HasSilentE() ? rest.mid(1, 1) : rest.mid(next->name.size());
    }
    return part;
}

QString Phonics::Obstacle(const Word& word, const Knowledge& knowledge)
{
    // A plural counts as its singular, so "cats" passes if "cat" is a sight word. The length test
    // keeps "his" and "bus" whole.
    const QString stem = word.text.endsWith('s') && word.text.size() > 3 ? word.text.chopped(1) : word.text;
    if (knowledge.sightWords.contains(word.text) || knowledge.sightWords.contains(stem))
        return {};
    const QString start = QString("\"%1\" is neither a sight word yet nor decodable: ").arg(word.text);
    if (word.spellings.empty())
        return start + "its spelling is irregular";
    if (word.Syllables() > 1)
        return start + "it has more than one syllable";
    QStringList needed;
    for (const WordPart& part : word.spellings)
        needed << part.spelling;
    // Blends come after the single spellings, so for "stop" a missing "s" is reported before "st".
    // A silent e has an empty spelling and is skipped.
    for (const QString& pattern : needed + Blends(word.spellings)) {
        if (!pattern.isEmpty() && !knowledge.patterns.contains(pattern))
            return start + QString("\"%1\" has not been taught").arg(pattern);
    }
    return {};
}

} // namespace Quillby
