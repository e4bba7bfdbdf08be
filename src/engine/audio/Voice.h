#pragma once

#include "engine/audio/SampleStream.h"

#include <QtGlobal>

#include <deque>
#include <memory>

namespace Quillby {

/// One sound in the mixer. It decodes a little ahead of what is heard, so a long piece of music starts as quickly,
/// and takes as little memory, as a short effect. It begins paused, and falls silent when destroyed.
class Voice {
public:
    explicit Voice(std::unique_ptr<SampleStream> stream);
    ~Voice();
    Q_DISABLE_COPY_MOVE(Voice)

    void Play();
    void Pause();
    void Seek(double seconds);

    /// Turns false at the start of the first frame after the sound has ended.
    bool IsPlaying() const { return isPlaying; }
    /// Seconds from the start of the sound to what is being heard.
    double Time() const;

    void SetLoop(bool value);
    void SetGain(float gain) const;
    void SetPitch(float pitch) const;
    /// From -1, left, to 1, right. Stereo sound keeps its own balance.
    void SetPan(float pan) const;

private:
    friend class AudioDevice;

    struct Chunk {
        unsigned buffer;
        std::int64_t firstFrame;
        int frameCount;
    };

    void Feed();
    /// Decodes up to that much more, within the lead.
    void DecodeAhead(double seconds);
    bool QueueChunk();
    void DropOldestChunk();

    std::unique_ptr<SampleStream> stream;
    unsigned source = 0;
    std::deque<Chunk> queue;
    std::int64_t queuedFrames = 0;
    std::int64_t nextFrame = 0;
    bool isDrained = false;
    bool isPlaying = false;
    bool loop = false;
};

} // namespace Quillby
