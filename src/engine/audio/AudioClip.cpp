/*
 * Registers conversions between urls and clips, and derives a clip's name and length from its url
 * alone.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/SoundFile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>

namespace Quillby {

static void RegisterClipConversions()
{
    QMetaType::registerConverter<QUrl, AudioClip>();
    QMetaType::registerConverter<AudioClip, QUrl>([](const AudioClip& clip) { return clip.Url(); });
}
// Runs during static initialization, before main.
Q_CONSTRUCTOR_FUNCTION(RegisterClipConversions)

QString AudioClip::Name() const
{
    // Only the last extension goes: "door.open.ogg" gives "door.open".
    return QFileInfo(url.fileName()).completeBaseName();
}

float AudioClip::Length() const
{
    // Shared by all clips and keyed by url; an entry stays until the process ends.
    static QHash<QUrl, float> known;
    if (IsEmpty())
        return 0;
    if (const auto found = known.constFind(url); found != known.cend())
        return *found;

    // A failure is not remembered: the clip's bundle may be mounted later.
    const std::optional<double> seconds = SoundFile::DurationOf(url);
    return seconds ? *known.insert(url, static_cast<float>(*seconds)) : 0;
}

} // namespace Quillby
