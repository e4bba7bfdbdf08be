#pragma once

#include <cstdint>
#include <span>

namespace Quillby {

/// Sound that is decoded as it is needed: 16-bit samples, mono or interleaved stereo.
/// A frame is one sample of every channel.
class SampleStream {
public:
    virtual ~SampleStream() = default;

    virtual int SampleRate() const = 0;
    virtual int ChannelCount() const = 0;

    /// Fills `samples` with whole frames and returns how many; fewer than would fit means that the sound has ended.
    virtual int Read(std::span<std::int16_t> samples) = 0;
    virtual void Seek(std::int64_t frame) = 0;
};

} // namespace Quillby
