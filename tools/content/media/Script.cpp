/*
 * Turns marked-up text into pieces, each a sentence or a lone sound with the silence before it,
 * and has the synthesiser render them one after another. The constructor does the parsing and
 * checking, so the other methods can count on at least one piece and on known phones. Tokens and
 * Text cover the words and leave out lone sounds.
 */
#include "media/Script.h"

#include "media/Phones.h"

#include <QRegularExpression>

namespace Quillby {

namespace {

constexpr double SENTENCE_PAUSE = 0.3;
constexpr double SOUND_PAUSE = 0.22;

} // namespace

QStringList Script::ParsePhones(const QString& text, const Place& place)
{
    const QStringList phones = text.split(' ', Qt::SkipEmptyParts);
    for (const QString& phone : phones) {
        if (!Phones::IsKnown(phone))
            throw Problem(place, QString("unknown phone \"%1\"").arg(phone));
    }
    if (phones.isEmpty())
        throw Problem(place, "a pronunciation needs at least one phone");
    return phones;
}

Script::Script(const QString& source, const Place& place) : source(source.simplified())
{
    // The alternatives are tried in order, and what the others cannot take, such as an unmatched
    // bracket, ends up as stray. A punctuation mark after a sound is swallowed with it, or the
    // full stop in "/s/." would become a word.
    static const QRegularExpression ELEMENT(
        R"(<(?<pause>[\d.]+)>|/(?<sound>[^/]+)/[.,!?]?|)"
        R"((?<word>[^\s\[\]/<>]+)(\[(?<phones>[^\]]*)\](?<tail>\S*))?|(?<stray>\S))");
    static const QRegularExpression SENTENCE_END(R"([.!?]"?$)");
    // The silence owed to the next piece. In "Hi. /s/ Bye" the pieces get 0, 0.3 and 0.22: the
    // full stop leaves 0.3, which is more than the 0.22 a sound asks for, and the sound then
    // leaves 0.22.
    double pause = 0;
    bool isInSentence = false;
    for (const QRegularExpressionMatch& match : ELEMENT.globalMatch(this->source)) {
        if (match.hasCaptured("stray"))
            throw Problem(place, QString("stray \"%1\" in \"%2\"").arg(match.captured(), source));
        if (match.hasCaptured("pause")) {
            // A written pause replaces the one left by a sentence end, and within a sentence it
            // starts a new piece.
            pause = match.captured("pause").toDouble();
            isInSentence = false;
        } else if (match.hasCaptured("sound")) {
            pieces.push_back({pieces.empty() ? pause : std::max(pause, SOUND_PAUSE),
                              {},
                              ParsePhones(match.captured("sound"), place)});
            pause = SOUND_PAUSE;
            isInSentence = false;
        } else {
            if (!isInSentence)
                pieces.push_back({std::exchange(pause, 0), {}, {}});
            const QString text = match.captured("word") + match.captured("tail");
            // Empty brackets count as captured, so read[] is refused by ParsePhones instead of
            // passing as a plain word.
            pieces.back().tokens.push_back(
                {text, match.hasCaptured("phones") ? ParsePhones(match.captured("phones"), place) : QStringList()});
            isInSentence = !text.contains(SENTENCE_END);
            if (!isInSentence)
                pause = SENTENCE_PAUSE;
        }
    }
    if (pieces.empty())
        throw Problem(place, "there is nothing to say");
}

std::vector<Synthesiser::Token> Script::Tokens() const
{
    std::vector<Synthesiser::Token> tokens;
    for (const Piece& piece : pieces)
        tokens.insert(tokens.end(), piece.tokens.begin(), piece.tokens.end());
    return tokens;
}

bool Script::HasSounds() const
{
    return std::ranges::any_of(pieces, [](const Piece& piece) { return !piece.sound.isEmpty(); });
}

QString Script::Text() const
{
    QStringList words;
    for (const Synthesiser::Token& token : Tokens())
        words << token.text;
    return words.join(' ');
}

Samples Script::Render(double stretch, std::optional<double> hertz, Synthesiser::Timing timing) const
{
    Samples speech{.rate = Samples::SPEECH_RATE, .values = {}, .marks = {}};
    for (const Piece& piece : pieces)
        speech.Append(piece.sound.isEmpty() ? Synthesiser::Say(piece.tokens, stretch, hertz, timing)
                                            : Synthesiser::Isolate(piece.sound),
                      piece.pause);
    // Growing the sound pads it with zeros, so 0.05 s of silence follows the last piece.
    speech.Resize(speech.Length() + 0.05);
    return speech;
}

} // namespace Quillby
