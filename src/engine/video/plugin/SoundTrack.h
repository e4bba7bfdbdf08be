#pragma once

#include "engine/audio/SampleStream.h"
#include "engine/video/plugin/MediaTrack.h"

#include <vector>

extern "C" {
#include <libswresample/swresample.h>
}

namespace Quillby {

/// A video's sound, in the form that the mixer takes.
class SoundTrack final : public SampleStream {
public:
    explicit SoundTrack(std::unique_ptr<MediaTrack> track);

    int SampleRate() const override { return sampleRate; }
    int ChannelCount() const override { return channelCount; }
    int Read(std::span<std::int16_t> samples) override;
    void Seek(std::int64_t frame) override;

private:
    bool DecodeMore();

    std::unique_ptr<MediaTrack> track;
    int sampleRate;
    int channelCount;
    LibavPtr<SwrContext, swr_free> converter{swr_alloc()};
    std::vector<std::int16_t> decoded;
    /// After a seek, the frame before which everything decoded is thrown away.
    std::int64_t firstWantedFrame = 0;
};

} // namespace Quillby
