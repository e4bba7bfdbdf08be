#include "media/Narrator.h"

#include "base/Files.h"

namespace Quillby {

namespace {

/// A recording has no word timings of its own, so it takes the synthetic voice's, scaled to its length.
Samples TimedLike(Samples recording, const Samples& synthetic)
{
    recording.marks = synthetic.marks;
    for (float& mark : recording.marks)
        mark *= float(recording.Length() / synthetic.Length());
    return recording;
}

} // namespace

Narrator::Narrator(Workshop& workshop, const QString& recordings) : workshop(workshop)
{
    for (const QString& file : Files::Under(recordings))
        recordingsByName[file.section('.', 0, -2)] = recordings + '/' + file;
}

Artifact Narrator::Say(const QString& name, const Script& script, Manner manner)
{
    std::vector<Artifact> recording;
    if (recordingsByName.contains(name))
        recording.push_back(workshop.Import(recordingsByName[name]));
    const auto make = [=](const QString& path) {
        Samples speech = script.Render(manner.stretch, manner.hertz, manner.timing);
        if (!recording.empty())
            speech = TimedLike(Samples::Load(recording.front().path), speech);
        Samples clip{.rate = speech.rate, .values = {}, .marks = {}};
        clip.Append(speech, std::max(0.0, manner.leastSeconds - speech.Length()));
        clip.Save(path);
    };
    const int version = script.HasSounds() ? Synthesiser::SOUNDS_VERSION : Synthesiser::WORDS_VERSION;
    QStringList settings{QString("speech %1").arg(version), script.Source(), QString::number(manner.stretch),
                         QString::number(manner.leastSeconds)};
    if (manner.hertz)
        settings << QString("%1 Hz").arg(*manner.hertz);
    if (manner.timing != Synthesiser::Timing{})
        settings << QString("short vowels %1, stops %2").arg(manner.timing.shortVowels).arg(manner.timing.stops);
    return workshop.Plan(
        {.label = "the clip " + name, .suffix = "ogg", .settings = settings, .inputs = recording, .make = make});
}

} // namespace Quillby
