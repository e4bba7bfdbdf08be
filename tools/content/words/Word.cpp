/*
 * Cuts a word's spellings around its first vowel and writes words and parts as scripts for the
 * voice. Syllables counts in the word's phones, whereas the cuts walk its spellings, so a word
 * that could not be sounded out still has syllables but yields no cuts.
 */
#include "words/Word.h"

#include "media/Phones.h"

#include <algorithm>

namespace Quillby {

namespace {

WordPart Join(WordParts::const_iterator first, WordParts::const_iterator last)
{
    WordPart joined;
    for (; first != last; ++first) {
        joined.letters += first->letters;
        joined.phones += first->phones;
    }
    return joined;
}

} // namespace

bool WordPart::IsVowel() const
{
    // One vowel among the phones is enough; a part without phones is never a vowel.
    return std::ranges::any_of(phones, Phones::IsVowel);
}

QString WordPart::Spoken() const
{
    return phones.isEmpty() ? "silent e[iy1]" : '/' + phones.join(' ') + '/';
}

QString Word::Spoken() const
{
    // Said alone, even "the" and "a" are stressed.
    const QString stressed = Syllables() == 1 ? phones.join(' ').replace('0', '1') : phones.join(' ');
    return QString("%1[%2]").arg(text, stressed);
}

int Word::Syllables() const
{
    return int(std::ranges::count_if(phones, Phones::IsVowel));
}

bool Word::HasSpelling(const QString& name) const
{
    return std::ranges::find(spellings, name, &WordPart::spelling) != spellings.end();
}

WordParts Word::OnsetAndRime() const
{
    const auto vowel = std::ranges::find_if(spellings, &WordPart::IsVowel);
    // Refuses "at", which has nothing before its vowel, and a word without spellings, where begin
    // and end are the same.
    if (Syllables() != 1 || vowel == spellings.begin() || vowel == spellings.end())
        return {};
    return {Join(spellings.begin(), vowel), Join(vowel, spellings.end())};
}

WordParts Word::StartMiddleEnd() const
{
    const auto vowel = std::ranges::find_if(spellings, &WordPart::IsVowel);
    // The first test must stay first: it ensures that there is a vowel, without which `vowel + 1`
    // would be invalid. The last refuses words such as "cake", whose silent e would otherwise be
    // joined to the final consonant.
    if (OnsetAndRime().empty() || vowel + 1 == spellings.end() || spellings.back().phones.isEmpty())
        return {};
    return {Join(spellings.begin(), vowel), *vowel, Join(vowel + 1, spellings.end())};
}

QStringList LettersOf(const WordParts& parts)
{
    QStringList letters;
    for (const WordPart& part : parts)
        letters << part.letters;
    return letters;
}

} // namespace Quillby
