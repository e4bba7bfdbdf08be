/*
 * Runs a clock in seconds, from which the picture follows and which the sound corrects. Update
 * advances the clock, shows the frame that belongs to it and ends playback once the duration is
 * reached. The clip is opened lazily, by the first call that needs it, and at most once until
 * SetClip replaces it. The decoder is shared with the target image, which may hold on to it after
 * the player has let go.
 */
#include "engine/video/VideoPlayer.h"

#include "engine/async/FrameLoop.h"
#include "engine/audio/Voice.h"
#include "engine/base/Log.h"
#include "engine/video/VideoDecoder.h"

namespace Quillby {

namespace {

/// A sound card reports its position in jumps, so the picture runs on the frame clock and follows the sound only once
/// they are this many seconds apart.
constexpr double DRIFT_LIMIT = 0.05;
/// Keeps rounding from putting the exact start of a frame in the frame before.
constexpr double FRAME_EPSILON = 1e-3;

} // namespace

VideoPlayer::VideoPlayer(QObject* parent) : Behaviour(parent) {}

VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::SetClip(const QUrl& url)
{
    Stop();
    clip = url;
    decoder.reset();
    sound.reset();
    triedToOpen = false;
}

void VideoPlayer::SetTarget(VideoImage* image)
{
    target = image;
    ShowFrame();
}

void VideoPlayer::Prepare()
{
    Open();
    ShowFrame();
    // Posted rather than raised here, so a caller can still subscribe after Prepare returns.
    FrameLoop::Post(this, [this] { OnPrepareCompleted.Raise(); });
}

void VideoPlayer::Play()
{
    if (std::exchange(isPlaying, true))
        return;
    Open();
    // Also true for a clip that did not open, as its duration is 0; the next Update then ends
    // playback.
    if (time >= Duration())
        time = 0;
    StartSound();
    ShowFrame();
}

void VideoPlayer::Pause()
{
    isPlaying = false;
    if (sound)
        sound->Pause();
}

void VideoPlayer::Stop()
{
    Pause();
    time = 0;
}

int VideoPlayer::Frame() const
{
    // At 25 frames a second, 0.4 s gives 10.001 and so frame 10. At the very end of 100 frames, 4
    // s gives 100, which is limited to 99.
    return decoder ? std::min(static_cast<int>(time * decoder->FrameRate() + FRAME_EPSILON), decoder->FrameCount() - 1)
                   : 0;
}

void VideoPlayer::SetFrame(int frame)
{
    if (FrameCount() == 0)
        return;
    time = std::clamp(frame, 0, FrameCount() - 1) / FrameRate();
    if (isPlaying)
        StartSound();
    ShowFrame();
}

int VideoPlayer::FrameCount()
{
    Open();
    return decoder ? decoder->FrameCount() : 0;
}

double VideoPlayer::FrameRate()
{
    Open();
    return decoder ? decoder->FrameRate() : 0;
}

void VideoPlayer::Update()
{
    if (!isPlaying || isSuspended)
        return;

    time += Time::UnscaledDeltaTime();
    // A sound that has ended or is paused no longer corrects the clock, so pictures that outlast
    // the sound still play to their end.
    if (sound && sound->IsPlaying() && std::abs(sound->Time() - time) > DRIFT_LIMIT)
        time = sound->Time();

    // Damage shows up only once the image has tried to draw the frame, so it is noticed in a later
    // Update.
    if (decoder && target && target->HasMetDamage()) {
        Report("It is damaged");
        time = Duration();
    }
    ShowFrame();
    if (time >= Duration()) {
        // Pausing comes first, so a subscriber may call Play again, which starts over because the
        // clock is at the end.
        Pause();
        OnEndReached.Raise();
    }
}

void VideoPlayer::OnApplicationPause(bool paused)
{
    // Must be set before StartSound, which does nothing while suspended.
    isSuspended = paused;
    if (sound && isPlaying)
        paused ? sound->Pause() : StartSound();
}

void VideoPlayer::Open()
{
    // A failed attempt counts too, so the error is reported once for each clip and not at every
    // call.
    if (std::exchange(triedToOpen, true))
        return;
    QString error;
    decoder = VideoDecoder::Open(clip, error);
    if (!decoder)
        return Report(error);
    if (auto track = decoder->OpenSound())
        sound = std::make_unique<Voice>(std::move(track));
}

void VideoPlayer::Report(const QString& reason) const
{
    const QString message = Format("Cannot play the video {}: {}", clip, reason);
    if (OnError.HasSubscribers())
        OnError.Raise(message);
    else
        Log::Error(message);
}

void VideoPlayer::StartSound()
{
    if (!sound || isSuspended)
        return;
    // The sound is always moved to the clock's position first, as the clock may have been set
    // while the sound was paused.
    sound->Seek(time);
    sound->Play();
}

void VideoPlayer::ShowFrame() const
{
    if (target && decoder)
        target->Show(decoder, Frame());
}

double VideoPlayer::Duration() const
{
    return decoder ? decoder->FrameCount() / decoder->FrameRate() : 0;
}

} // namespace Quillby
