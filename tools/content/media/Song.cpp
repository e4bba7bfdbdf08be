/*
 * Builds a song as separate clips: a sung one for each line and one accompaniment for the whole.
 * AddLine matches notes to syllables and appends the notes to the tune, from which Accompaniment
 * writes ABC text for the band. Lines must therefore be added in the order of the song, and all of
 * them before Accompaniment is called.
 */
#include "media/Song.h"

#include "media/Band.h"

#include <QRegularExpression>
#include <cmath>

namespace Quillby {

namespace {

constexpr auto INTRODUCTION = R"("C"c2 G2 E2 G2 | "G"d2 B2 G2 z2 |)";
// Has to equal the length of the introduction above, two bars of 8 eighths, as IntroductionSeconds
// rests on it.
constexpr int INTRODUCTION_EIGHTHS = 16;
/// The band plays a fourth below what is written, and the voice an octave below that, where it is at ease.
constexpr int TRANSPOSITION = -5;
// The written C, about 261.6 Hz, lowered by 5 semitones and an octave, so it has to change along
// with the transposition.
constexpr double SUNG_C_HERTZ = 98;

struct Note {
    double start;
    double seconds;
    double hertz;
};

} // namespace

Song::Song(Workshop& workshop, int tempo, int instrument) : workshop(workshop), tempo(tempo), instrument(instrument) {}

Artifact Song::AddLine(const Script& words, const QString& notes, const Place& place)
{
    // Quoted chords are matched as a whole and then skipped, so that their letters are not taken
    // for notes.
    static const QRegularExpression NOTE(R"("[^"]*"|([A-Gcz])(\d?))");
    std::vector<Note> sung;
    double length = 0;
    for (const QRegularExpressionMatch& match : NOTE.globalMatch(notes)) {
        if (!match.hasCaptured(1))
            continue;
        // A note without a digit lasts one eighth. At a tempo of 120 an eighth is 0.25 s, so G2
        // lasts 0.5 s.
        const double seconds = std::max(match.captured(2).toInt(), 1) * EighthSeconds();
        // The position in the string is the number of semitones above C: G is at 7 and is sung at
        // about 147 Hz. A rest is not found there, so it just takes up time.
        if (const auto semitones = QString("C D EF G A Bc").indexOf(match.captured(1)); semitones >= 0)
            sung.push_back({length, seconds, SUNG_C_HERTZ * std::exp2(double(semitones) / 12)});
        length += seconds;
    }
    const std::vector<Synthesiser::Token> syllables = words.Tokens();
    if (syllables.size() != sung.size())
        throw Problem(place, QString("the line has %1 syllables for %2 notes").arg(syllables.size()).arg(sung.size()));
    // Added after the check, so a refused line leaves the accompaniment as it was.
    tune += notes + '\n';

    const auto make = [=](const QString& path) {
        Samples line{.rate = Samples::SPEECH_RATE};
        for (size_t i = 0; i < sung.size(); ++i) {
            line.Mix(Synthesiser::Sing(syllables[i], sung[i].hertz, sung[i].seconds * 0.9), sung[i].start);
            line.marks.push_back(float(sung[i].start));
        }
        // A last syllable that runs over is cut at the end of the notes, and the short fade keeps
        // that cut from clicking.
        line.Resize(length);
        line.Fade(0, 0.03);
        line.Save(path);
    };
    return workshop.Plan({.label = "the sung line " + words.Text(),
                          .suffix = "ogg",
                          .settings = {"singing 2", words.Source(), notes, QString::number(tempo)},
                          .inputs = {},
                          .make = make});
}

double Song::IntroductionSeconds() const
{
    return INTRODUCTION_EIGHTHS * EighthSeconds();
}

Artifact Song::Accompaniment() const
{
    const QString abc = QString("X:1\nM:4/4\nL:1/8\nQ:1/4=%1\nK:C\n%%MIDI transpose %2\n%%MIDI program %3\n"
                                "%%MIDI chordprog 24\n%%MIDI bassprog 32\n%%MIDI gchord fzczfzcz\n"
                                "%%MIDI drum dzdzdzdz 36 39 36 39 50 36 50 36\n%%MIDI drumon\n%4\n%5\"C\"c8 |\n")
                            .arg(tempo)
                            .arg(TRANSPOSITION)
                            .arg(instrument)
                            .arg(INTRODUCTION, tune);
    // The text is captured as it stands now, so lines added later do not change this clip.
    const auto make = [abc](const QString& path) {
        Samples music = Band::Play(abc, path);
        music.Normalise(0.5F);
        music.Save(path);
    };
    return workshop.Plan(
        {.label = "a song's tune", .suffix = "ogg", .settings = {"accompaniment 1", abc}, .inputs = {}, .make = make});
}

} // namespace Quillby
