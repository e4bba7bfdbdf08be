/*
 * Plans the making of spoken clips, from the synthetic voice or from a recording of the same name.
 * Say gathers the settings and inputs and hands them to the workshop with a function that makes
 * the file. That function renders the script even when there is a recording, because Timed may
 * need the synthetic marks.
 */
#include "media/Narrator.h"

#include "base/Files.h"
#include "media/Aligner.h"

#include <cstdio>

namespace Quillby {

namespace {

/// Raised when the way a recording's words are found changes.
constexpr int ALIGNING_VERSION = 1;

/// A recording's marks are where its words are heard. Where the recogniser cannot find them, and for a lone sound,
/// which is no word that it knows, the recording takes the synthetic voice's marks, scaled to its length.
Samples Timed(Samples recording, const Script& script, const Samples& synthetic, const QString& file)
{
    if (!script.HasSounds()) {
        if (std::optional<std::vector<float>> starts = Aligner::WordStarts(recording, script.Tokens())) {
            recording.marks = std::move(*starts);
            return recording;
        }
        std::fprintf(stderr,
                     "warning: the words of \"%s\" cannot be found in %s; they light up as the synthetic voice "
                     "would say them\n",
                     qUtf8Printable(script.Text()), qUtf8Printable(file));
    }
    recording.marks = synthetic.marks;
    // Synthetic speech of 2 s and a recording of 3 s give a factor of 1.5, so a mark at 0.5 s
    // moves to 0.75 s.
    for (float& mark : recording.marks)
        mark *= float(recording.Length() / synthetic.Length());
    return recording;
}

} // namespace

Narrator::Narrator(Workshop& workshop, const QString& recordings) : workshop(workshop)
{
    // Just the last suffix is cut off, so bee.wav is found as "bee". Of two files that differ only
    // in suffix, the one listed later wins.
    for (const QString& file : Files::Under(recordings))
        recordingsByName[file.section('.', 0, -2)] = recordings + '/' + file;
}

Artifact Narrator::Say(const QString& name, const Script& script, Manner manner)
{
    std::vector<Artifact> recording;
    if (recordingsByName.contains(name))
        recording.push_back(workshop.Import(recordingsByName[name]));
    const QString file = recordingsByName.value(name);
    const auto make = [=](const QString& path) {
        Samples speech = script.Render(manner.stretch, manner.hertz, manner.timing);
        if (!recording.empty())
            speech = Timed(Samples::Load(recording.front().path), script, speech, file);
        Samples clip{.rate = speech.rate, .values = {}, .marks = {}};
        // With 1.2 s of speech and a least length of 2 s, 0.8 s of silence goes in front, and
        // Append moves the marks by as much. The maximum keeps longer speech from getting a
        // negative gap.
        clip.Append(speech, std::max(0.0, manner.leastSeconds - speech.Length()));
        clip.Save(path);
    };
    const int version = script.HasSounds() ? Synthesiser::SOUNDS_VERSION : Synthesiser::WORDS_VERSION;
    QStringList settings{QString("speech %1").arg(version), script.Source(), QString::number(manner.stretch),
                         QString::number(manner.leastSeconds)};
    // A pitch or a timing is listed only when the manner departs from the default, so plain clips
    // have the shorter list.
    if (manner.hertz)
        settings << QString("%1 Hz").arg(*manner.hertz);
    if (manner.timing != Synthesiser::Timing{})
        settings << QString("short vowels %1, stops %2").arg(manner.timing.shortVowels).arg(manner.timing.stops);
    if (!recording.empty())
        settings << QString("recording aligned %1").arg(ALIGNING_VERSION);
    return workshop.Plan(
        {.label = "the clip " + name, .suffix = "ogg", .settings = settings, .inputs = recording, .make = make});
}

} // namespace Quillby
