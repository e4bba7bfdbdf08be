#pragma once

#include "media/Studio.h"
#include "words/Word.h"

#include <QSet>

namespace Quillby {

/// One way of writing a sound: "s", "sh", or "a_e" for an a before one consonant and a silent e.
struct Spelling {
    QString name;
    /// The sound that is taught, then others that a child reads without being told (the z of "is").
    std::vector<QStringList> sounds;
    /// Its entry in phonics.yaml, which for a letter also has its name, shape and strokes.
    YamlNode entry;

    bool IsLetter() const { return name.size() == 1; }
    bool HasSilentE() const { return name.endsWith("_e"); }
    WordPart Part() const { return {name, sounds.front(), name}; }
    /// A letter's name, as a script.
    QString SpokenName() const { return QString("%1[%2]").arg(name, entry["name"].Text()); }
    /// True for the x, which is met at the end of words.
    bool EndsWords() const { return entry["ends"].Flag(); }
};

/// What a child has been taught by some lesson.
struct Knowledge {
    /// Names of spellings, and blends such as "st".
    QSet<QString> patterns;
    QSet<QString> sightWords;
};

/// The table of spellings, by which words are sounded out.
class Phonics {
public:
    explicit Phonics(Studio& studio);

    const Spelling* Find(const QString& name) const;
    const std::vector<Spelling>& Spellings() const { return spellings; }

    /// The spellings that give the word those phones; empty when there are none. `cuts`, if given, are its parts.
    WordParts SoundOut(const QString& text, const QStringList& phones, const QStringList& cuts = {}) const;
    /// The first letter and the rest; empty unless the letter makes its usual sound.
    WordParts FirstLetterAndRest(const Word& word) const;
    /// How a lesson's pattern ("at", "sh", "ake", "a_e") is read. Throws a Problem when the table cannot say.
    WordPart Read(const QString& pattern, const Place& place) const;

    /// Why the child cannot read the word yet; empty when they can.
    static QString Obstacle(const Word& word, const Knowledge& knowledge);

private:
    bool Match(QStringView text, const QStringList& phones, const QStringList& cuts, WordParts& found) const;

    /// The longest first, so that "sh" is tried before "s".
    std::vector<Spelling> spellings;
};

} // namespace Quillby
