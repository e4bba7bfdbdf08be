/*
 * Plays one sound through AudioSystem when asked, when its condition turns true or when its item
 * appears. Each route goes through play, which may wait on the timer, to Begin, which picks the
 * address and starts the channel. Spoken cues share one pointer to the latest speaker, so that a
 * new line can stop the one before.
 */
#include "toolkit/audio/SoundCue.h"

#include "engine/assets/Assets.h"
#include "engine/async/FrameLoop.h"
#include "engine/base/Log.h"
#include "toolkit/audio/AudioSystem.h"

#include <QQmlContext>

namespace Quillby {

static QPointer<SoundCue> speaker;

SoundCue::~SoundCue()
{
    if (spoken)
        stop();
}

void SoundCue::play()
{
    if (delay > 0)
        delayTimer.Start(delay, {this, [this] { Begin(); }});
    else
        Guarded([this] { Begin(); });
}

void SoundCue::stop()
{
    delayTimer.Stop();
    if (channel)
        channel->Stop();
}

void SoundCue::componentComplete()
{
    isComplete = true;
    for (QObject* holder = parent(); holder && !item; holder = holder->parent())
        item = qobject_cast<QQuickItem*>(holder);
    if (!spoken && !playWhenShown)
        return;

    // A frame late, because a screen builds its view and only then hides the parts that do not apply.
    const auto followNextFrame = [this] { FrameLoop::Post(this, [this] { FollowVisibility(); }); };
    followNextFrame();
    if (item)
        connect(item, &QQuickItem::visibleChanged, this, followNextFrame);
}

void SoundCue::SetWhen(bool value)
{
    // The old value is compared so that setting true twice plays once; before isComplete, other
    // properties may still be unset.
    if (!std::exchange(when, value) && when && isComplete && IsShown())
        play();
}

void SoundCue::FollowVisibility()
{
    const bool isShown = IsShown();
    if (isShown && !wasShown && playWhenShown)
        play();
    else if (!isShown && (spoken || delayTimer.IsRunning()))
        stop();
    wasShown = isShown;
}

void SoundCue::Begin()
{
    const QQmlContext* context = qmlContext(this);
    const QUrl url = source.isEmpty() ? Assets().url(sound) : context ? context->resolvedUrl(source) : source;
    // Returning here, before the speaker changes, keeps a cue without a sound from cutting another
    // cue's line.
    if (url.isEmpty())
        return;
    if (spoken) {
        if (const SoundCue* previous = std::exchange(speaker, this); previous && previous->channel)
            previous->channel->Stop();
    }
    channel = AudioSystem::Require().Play(url, static_cast<AudioSource*>(nullptr), volume);
}

} // namespace Quillby
