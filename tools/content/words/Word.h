#pragma once

#include "base/Problem.h"

#include <vector>

namespace Quillby {

/// Some letters of a word and the sounds they make there. A silent e has no phones.
struct WordPart {
    QString letters;
    QStringList phones;
    /// The name of its entry in the phonics table, for a part that is one spelling.
    QString spelling;

    bool IsVowel() const;
    /// What the voice says for it, as a script.
    QString Spoken() const;
};

using WordParts = std::vector<WordPart>;

struct Word {
    QString text;
    QStringList phones;
    /// The spellings it is made of, in order. Empty for a word that the phonics table cannot sound out.
    WordParts spellings;
    QString picture;
    Place place;

    /// What the voice says for it, as a script.
    QString Spoken() const;
    int Syllables() const;
    bool HasSpelling(const QString& name) const;

    /// The consonants before the vowel, and the rest: "fr-og". Empty unless the word has both.
    WordParts OnsetAndRime() const;
    /// The consonants before the vowel, the vowel, and the consonants after it: "fr-o-g". Empty unless it has all
    /// three.
    WordParts StartMiddleEnd() const;
};

using WordRefs = std::vector<const Word*>;

QStringList LettersOf(const WordParts& parts);

} // namespace Quillby
