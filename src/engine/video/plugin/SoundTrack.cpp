/*
 * Turns decoded audio into interleaved 16-bit samples, mono or stereo, at the track's own rate.
 * Read hands out samples from a buffer that DecodeMore fills one decoded frame at a time; what
 * does not fit stays for the next call.
 */
#include "engine/video/plugin/SoundTrack.h"

#include <algorithm>
#include <cmath>

namespace Quillby {

SoundTrack::SoundTrack(std::unique_ptr<MediaTrack> track)
    : track(std::move(track)), sampleRate(this->track->Codec().sample_rate),
      channelCount(std::clamp(this->track->Codec().ch_layout.nb_channels, 1, 2))
{
}

int SoundTrack::Read(std::span<std::int16_t> samples)
{
    while (decoded.size() < samples.size() && DecodeMore()) {
    }
    const auto count = std::min(std::ssize(decoded), std::ssize(samples));
    std::copy_n(decoded.begin(), count, samples.begin());
    decoded.erase(decoded.begin(), decoded.begin() + count);
    // Counts frames, not samples: 1000 stereo samples are 500 frames. It is 0 once the track has
    // ended.
    return static_cast<int>(count / channelCount);
}

void SoundTrack::Seek(std::int64_t frame)
{
    track->Seek(static_cast<double>(frame) / sampleRate);
    decoded.clear();
    firstWantedFrame = frame;
}

bool SoundTrack::DecodeMore()
{
    const FramePtr frame = track->NextFrame();
    if (!frame)
        return false;

    const FramePtr converted(av_frame_alloc());
    converted->format = AV_SAMPLE_FMT_S16;
    converted->sample_rate = sampleRate;
    av_channel_layout_default(&converted->ch_layout, channelCount);
    // Some files give only a number of channels; the converter needs a real layout.
    if (frame->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC)
        av_channel_layout_default(&frame->ch_layout, frame->ch_layout.nb_channels);
    if (swr_convert_frame(converter.get(), converted.get(), frame.get()) < 0)
        return false;

    const std::int64_t length = converted->nb_samples;
    // If frame 48000 is wanted and the decoded block starts at 47500, the first 500 frames are
    // dropped, which is 1000 stereo samples. A block that lies wholly before it adds nothing, and
    // one after it is kept whole.
    const std::int64_t early = firstWantedFrame - std::llround(track->TimeOf(*frame) * sampleRate);
    const auto* samples = reinterpret_cast<const std::int16_t*>(converted->data[0]);
    decoded.insert(decoded.end(), samples + std::clamp<std::int64_t>(early, 0, length) * channelCount,
                   samples + length * channelCount);
    return true;
}

} // namespace Quillby
