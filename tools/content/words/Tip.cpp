/*
 * Turns the wording of a lesson's tip into a check on words. The constructor finds the sounds that
 * the tip names and whether they belong at the start or the end, and Require compares them with a
 * word's phones. A tip in neither known form leaves no sounds, and then each word passes.
 */
#include "words/Tip.h"

#include "media/Phones.h"

#include <QRegularExpression>
#include <algorithm>

namespace Quillby {

namespace {

/// Without stress, and with the two short o's of US English as one: "dog" has /ao/ where "pot" has /aa/.
QStringList Heard(const QStringList& phones)
{
    QStringList heard;
    for (const QString& phone : phones) {
        const QString unstressed = Phones::Unstressed(phone);
        // Stress goes first, so that "ao1" is also caught: /d ao1 g/ becomes /d aa g/.
        heard << (unstressed == "ao" ? "aa" : unstressed);
    }
    return heard;
}

QStringList SoundsIn(const QString& text)
{
    static const QRegularExpression SOUND("/([^/]+)/");
    QStringList sounds;
    // Pauses between the sounds are passed over. Spacing is reduced to single spaces because
    // Require splits the sound at them.
    for (const QRegularExpressionMatch& sound : SOUND.globalMatch(text))
        sounds << sound.captured(1).simplified();
    return sounds;
}

} // namespace

Tip::Tip(const QString& source)
{
    static const QRegularExpression EVERY_WORD(R"(\ball (start|end) with (/[^/]+/))");
    // Anchored at both ends, so a tip with any further words is not held to this form.
    static const QRegularExpression ENDINGS(R"(^Listen to the end\.((?:\s*(?:/[^/]+/|<[\d.]+>))+)\s*$)");
    if (const QRegularExpressionMatch every = EVERY_WORD.match(source); every.hasMatch()) {
        start = every.captured(1) == "start";
        sounds = SoundsIn(every.captured(2));
    } else if (const QRegularExpressionMatch endings = ENDINGS.match(source); endings.hasMatch()) {
        sounds = SoundsIn(endings.captured(1));
    }
}

void Tip::Require(const Word& word, const Place& place) const
{
    const QStringList phones = Heard(word.phones);
    const bool kept = sounds.isEmpty() || std::ranges::any_of(sounds, [&](const QString& sound) {
                          const QStringList part = Heard(sound.split(' '));
                          // For "cap" and the sound "ae p", the last two of the three phones are
                          // compared.
                          return part.size() <= phones.size() &&
                                 (start ? phones.mid(0, part.size()) : phones.mid(phones.size() - part.size())) == part;
                      });
    if (!kept) {
        // The phones shown are those compared, without stress and with /ao/ as /aa/.
        throw Problem(place, QString("the tip says that every word %1 with /%2/, but \"%3\" is /%4/")
                                 .arg(start ? "starts" : "ends", sounds.join("/ or /"), word.text, phones.join(' ')));
    }
}

} // namespace Quillby
