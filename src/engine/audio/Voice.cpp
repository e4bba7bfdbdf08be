#include "engine/audio/Voice.h"

#include "engine/async/FrameLoop.h"
#include "engine/audio/AudioDevice.h"

#include <AL/al.h>

#include <cmath>

namespace Quillby {

namespace {

/// Small, so that the decoding is spread evenly over the frames rather than done in one of them now and then.
constexpr double CHUNK_SECONDS = 0.05;
/// What a sound has before it starts, enough to go through a slow frame such as one that loads a screen.
constexpr double START_SECONDS = 0.25;
/// The most that one frame decodes after that, a few times what it plays.
constexpr double HELPING_SECONDS = 0.1;
/// Enough to play through the longest frame that loading a screen may take.
constexpr double LEAD_SECONDS = 2;

int Query(ALuint source, ALenum property)
{
    ALint value = 0;
    alGetSourcei(source, property, &value);
    return value;
}

} // namespace

Voice::Voice(std::unique_ptr<SampleStream> stream) : stream(std::move(stream))
{
    AudioDevice::Instance().Join(this);
    alGenSources(1, &source);
    SetPan(0);
}

Voice::~Voice()
{
    AudioDevice::Instance().Leave(this);
    alDeleteSources(1, &source);
    while (!queue.empty())
        DropOldestChunk();
}

void Voice::Play()
{
    // A mixer that has run out of sources gave none; the sound then ends at once.
    if (isPlaying || source == 0)
        return;
    DecodeAhead(START_SECONDS);
    isPlaying = !queue.empty();
    if (isPlaying)
        alSourcePlay(source);
}

void Voice::Pause()
{
    Feed();
    alSourcePause(source);
    isPlaying = false;
}

void Voice::Seek(double seconds)
{
    alSourceRewind(source);
    alSourcei(source, AL_BUFFER, 0);
    while (!queue.empty())
        DropOldestChunk();

    nextFrame = std::llround(std::max(seconds, 0.0) * stream->SampleRate());
    stream->Seek(nextFrame);
    isDrained = false;
    if (std::exchange(isPlaying, false))
        Play();
}

double Voice::Time() const
{
    const double rate = stream->SampleRate();
    int offset = Query(source, AL_SAMPLE_OFFSET);
    if (Query(source, AL_SOURCE_STATE) != AL_STOPPED) {
        for (const Chunk& chunk : queue) {
            if (offset < chunk.frameCount)
                return static_cast<double>(chunk.firstFrame + offset) / rate;
            offset -= chunk.frameCount;
        }
    }
    return static_cast<double>(nextFrame) / rate;
}

void Voice::SetLoop(bool value)
{
    // Further passes may be queued already.
    if (std::exchange(loop, value) && !loop && !queue.empty())
        Seek(Time());
}

void Voice::SetGain(float gain) const
{
    alSourcef(source, AL_GAIN, gain);
}

void Voice::SetPitch(float pitch) const
{
    alSourcef(source, AL_PITCH, pitch);
}

void Voice::SetPan(float pan) const
{
    alSource3f(source, AL_POSITION, pan, 0, -std::sqrt(std::max(1 - pan * pan, 0.0F)));
}

void Voice::Feed()
{
    if (!isPlaying)
        return;

    // Asked first: a source that stops a moment later still has chunks that must not be played again.
    const bool ranDry = Query(source, AL_SOURCE_STATE) == AL_STOPPED;
    for (int played = Query(source, AL_BUFFERS_PROCESSED); played > 0; --played) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(source, 1, &buffer);
        DropOldestChunk();
    }
    if (ranDry) {
        isPlaying = false;
        Play();
    } else {
        // A slow frame loop, as while the app is idle, must still decode more than each of its frames plays.
        DecodeAhead(std::max(HELPING_SECONDS, 3.0 * Time::UnscaledDeltaTime()));
    }
}

void Voice::DecodeAhead(double seconds)
{
    const double rate = stream->SampleRate();
    const double goal = std::min(static_cast<double>(queuedFrames) + seconds * rate, LEAD_SECONDS * rate);
    while (static_cast<double>(queuedFrames) < goal && QueueChunk()) {
    }
}

bool Voice::QueueChunk()
{
    if (isDrained) {
        if (!loop || nextFrame == 0)
            return false;
        nextFrame = 0;
        stream->Seek(0);
    }

    const int channels = stream->ChannelCount();
    const int wanted = static_cast<int>(std::ceil(CHUNK_SECONDS * stream->SampleRate()));
    const size_t capacity = static_cast<size_t>(wanted) * channels;
    const auto samples = std::make_unique_for_overwrite<std::int16_t[]>(capacity);
    Chunk chunk{.firstFrame = nextFrame, .frameCount = stream->Read({samples.get(), capacity})};
    isDrained = chunk.frameCount < wanted;
    if (chunk.frameCount == 0)
        return true;

    alGenBuffers(1, &chunk.buffer);
    alBufferData(chunk.buffer, channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.get(),
                 chunk.frameCount * channels * static_cast<int>(sizeof(std::int16_t)), stream->SampleRate());
    alSourceQueueBuffers(source, 1, &chunk.buffer);
    queue.push_back(chunk);
    queuedFrames += chunk.frameCount;
    nextFrame += chunk.frameCount;
    return true;
}

void Voice::DropOldestChunk()
{
    alDeleteBuffers(1, &queue.front().buffer);
    queuedFrames -= queue.front().frameCount;
    queue.pop_front();
}

} // namespace Quillby
