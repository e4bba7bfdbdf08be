/*
 * Builds the word list from words.yaml and answers questions about words from it. Each entry first
 * goes through LookUp, which finds a pronunciation and a spelling to match, and then has its
 * picture and any split of its own laid over that. Find and All return pointers into the map,
 * whose elements never move, so they hold for as long as the lexicon does.
 */
#include "words/Lexicon.h"

#include "words/Dictionary.h"

namespace Quillby {

Lexicon::Lexicon(Studio& studio, const Phonics& phonics) : phonics(phonics)
{
    studio.ReadEntries("courses/words.yaml", [&](const QString& text, const YamlNode& entry) {
        // The right side runs before words[text] creates its element. Otherwise LookUp would find
        // that blank element and return it as a listed word.
        words[text] = ReadEntry(text, entry, studio.gallery);
    });
}

Word Lexicon::ReadEntry(const QString& text, const YamlNode& entry, const Gallery& gallery) const
{
    if (entry.IsMap())
        entry.AllowKeys({"picture", "phones", "split"});
    const QStringList phones =
        entry["phones"] ? Script::ParsePhones(entry["phones"].Text(), entry.Where()) : QStringList();
    Word word = LookUp(text, phones, entry.Where());

    // An entry is either a map or simply the name of its picture.
    word.picture = (entry.IsMap() ? entry["picture"] : entry).Text({});
    if (!word.picture.isEmpty() && !gallery.Contains(word.picture))
        entry.Reject(QString("unknown picture \"%1\"").arg(word.picture));

    if (const YamlNode split = entry["split"]) {
        const QStringList cuts = split.Text().split('-');
        // "sh-ip" passes for "ship" because its pieces join to exactly that. A split that passes
        // replaces the spellings that LookUp chose.
        if (cuts.join("") != text)
            split.Reject(QString("the split \"%1\" does not spell \"%2\"").arg(split.Text(), text));
        word.spellings = phonics.SoundOut(text, word.phones, cuts);
        if (word.spellings.empty()) {
            split.Reject(QString("the split \"%1\" does not fit the pronunciation \"%2\"")
                             .arg(split.Text(), word.phones.join(' ')));
        }
    }
    return word;
}

Word Lexicon::LookUp(const QString& text, const QStringList& phones, const Place& place) const
{
    // Phones given by the caller outrank a listed word, which is then worked out afresh.
    if (const auto listed = words.find(text); listed != words.end() && phones.isEmpty())
        return listed->second;
    const QString lowerCase = text.toLower();
    const std::vector<QStringList> ways =
        phones.isEmpty() ? Dictionary::Pronunciations(lowerCase) : std::vector{phones};
    if (ways.empty())
        throw Problem(place, QString("unknown word \"%1\": check its spelling, or give its phones").arg(text));
    // Of the ways to say a word, a phonics course means the one that can be sounded out.
    for (const QStringList& way : ways) {
        // The first way that fits the letters wins, even if a more usual one comes before it.
        if (WordParts spellings = phonics.SoundOut(lowerCase, way); !spellings.empty())
            return {.text = text, .phones = way, .spellings = std::move(spellings), .picture = {}, .place = place};
    }
    // Empty spellings mark a word that cannot be sounded out; it keeps its first pronunciation.
    return {.text = text, .phones = ways.front(), .spellings = {}, .picture = {}, .place = place};
}

WordRefs Lexicon::Find(const QStringList& texts, const Place& place) const
{
    WordRefs listed;
    for (const QString& text : texts) {
        const auto found = words.find(text);
        if (found == words.end())
            throw Problem(place, QString("unknown word \"%1\": add it to words.yaml").arg(text));
        listed.push_back(&found->second);
    }
    return listed;
}

WordRefs Lexicon::All() const
{
    WordRefs all;
    for (const auto& [text, word] : words)
        all.push_back(&word);
    return all;
}

} // namespace Quillby
