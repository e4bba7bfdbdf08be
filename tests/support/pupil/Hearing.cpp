/*
 * Listens to the clips that the audio device starts and keeps a list of what was said, sorted into
 * words, sounds and sentences by folder and file name. The same handler notes when the latest
 * speech will end, which IsQuiet compares with the clock.
 */
#include "support/pupil/Hearing.h"

#include "engine/async/FrameLoop.h"
#include "engine/audio/AudioDevice.h"

namespace Quillby {

Hearing::Hearing()
{
    AudioDevice::Instance().OnClipStarted.Subscribe(lifetime, [this](const AudioClip& clip) { Hear(clip); });
}

void Hearing::Hear(const AudioClip& clip)
{
    // The second part from the end is the folder: "Voice" for "/a/Voice/b.ogg".
    const QString folder = clip.Url().path().section('/', -2, -2);
    if (folder == "Sounds" || folder == "Music")
        return;

    const QString name = clip.Name();
    // Only the part after the first underscore counts: "word_cat_2" is heard as "cat".
    if (name.startsWith("word_"))
        heard.append({Kind::Word, name.section('_', 1, 1)});
    else if (name.startsWith("sound_"))
        heard.append({Kind::Sound, name.section('_', 1, 1)});
    else
        heard.append({folder == "Voice" || name.contains('-') ? Kind::Sentence : Kind::Sound, name});
    speechEnds = Time::UnscaledNow() + clip.Length();
}

QString Hearing::Last() const
{
    const auto found = std::ranges::find_if(heard.crbegin(), heard.crend(),
                                            [](const Speech& speech) { return speech.kind != Kind::Sentence; });
    // Empty when nothing but sentences has been heard.
    return found == heard.crend() ? QString{} : found->text;
}

QString Hearing::Last(Kind kind) const
{
    const auto found = std::ranges::find(heard.crbegin(), heard.crend(), kind, &Speech::kind);
    return found == heard.crend() ? QString{} : found->text;
}

bool Hearing::IsQuiet(float seconds) const
{
    return Time::UnscaledNow() >= speechEnds + seconds;
}

} // namespace Quillby
