/*
 * Judges which words are too alike to meet and which letters could spell something unfit. Both
 * lists come from one file at construction and do not change afterwards. The unfit words are
 * stored there in ROT13 and held here in plain lower case.
 */
#include "words/Cautions.h"

#include "content/model/words/WordJoins.h"
#include "media/Phones.h"

#include <algorithm>

namespace Quillby {

namespace {

// Works only on a to z in lower case: "n" is 13, and (13 + 13) % 26 is 0, which is "a".
QString Rot13(QString text)
{
    for (QChar& letter : text)
        letter = QChar('a' + (letter.unicode() - 'a' + 13) % 26);
    return text;
}

// Maps one of each pair to the other and drops stress, so "p ae1 t" and "b ae1 d" both become "b
// ae d".
QStringList Blurred(QStringList phones)
{
    static const QHash<QString, QString> TWINS{{"p", "b"}, {"t", "d"}, {"s", "z"}, {"f", "v"}, {"ao", "aa"}};
    for (QString& phone : phones)
        phone = TWINS.value(Phones::Unstressed(phone), Phones::Unstressed(phone));
    return phones;
}

} // namespace

Cautions::Cautions(Studio& studio)
{
    studio.problems.Collect([&] {
        const YamlNode file = YamlNode::Load(studio.assets + "/courses/cautions.yaml");
        for (const YamlNode& group : file["lookAlikes"].Items())
            lookAlikes.push_back(group.Words());
        for (const QString& word : file["unfit"].Words())
            unfitWords << Rot13(word);
    });
}

bool Cautions::LookAlike(const Word& one, const Word& other) const
{
    return one.picture == other.picture || std::ranges::any_of(lookAlikes, [&](const QStringList& group) {
               return group.contains(one.text) && group.contains(other.text);
           });
}

bool Cautions::SoundAlike(const QStringList& one, const QStringList& other)
{
    return one.size() == other.size() && Blurred(one) == Blurred(other);
}

bool Cautions::CanSpellUnfit(const QString& letters) const
{
    // Counting makes doubled letters matter: "pool" needs two o's, so "loop" can spell it and
    // "plo" cannot. The letters must be in lower case, as the words are.
    return std::ranges::any_of(unfitWords, [&](const QString& word) {
        return std::ranges::all_of(word, [&](QChar letter) { return letters.count(letter) >= word.count(letter); });
    });
}

bool Cautions::CanJoinUnfit(const std::vector<QStringList>& slots) const
{
    return WordJoins::CanJoinAny(unfitWords, slots);
}

} // namespace Quillby
