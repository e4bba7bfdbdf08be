// The plugin's implementation of VideoDecoder, and its entry point.

#include "engine/video/VideoDecoder.h"
#include "engine/video/plugin/SoundTrack.h"

#include <cmath>

extern "C" {
#include <libswscale/swscale.h>
}

namespace Quillby {

namespace {

/// Up to this far ahead, decoding on is quicker than seeking.
constexpr int NEARBY_FRAMES = 30;
/// A frame count worked out from the duration may promise this many frames too many.
constexpr int FRAME_COUNT_TOLERANCE = 2;

// Keeps the last decoded frame and its index, so that asking for the same frame again only
// converts it, and asking for the next one usually decodes just one more.
class LibavVideoDecoder final : public VideoDecoder {
public:
    LibavVideoDecoder(QString path, std::unique_ptr<MediaTrack> track) : path(std::move(path)), track(std::move(track))
    {
    }
    ~LibavVideoDecoder() override { sws_freeContext(scaler); }
    Q_DISABLE_COPY_MOVE(LibavVideoDecoder)

    int FrameCount() const override { return static_cast<int>(std::lround(track->Duration() * FrameRate())); }

    double FrameRate() const override
    {
        // A rate that is not known has a zero denominator; the result of 0 makes the frame count 0
        // as well, and the entry point then refuses the file.
        const AVRational rate = track->Stream().avg_frame_rate;
        return rate.den > 0 ? av_q2d(rate) : 0;
    }

    QImage Picture(int frame) override
    {
        // With frame 10 as the latest, 10 to 40 are reached by decoding on, while 9 or 41 needs a
        // seek. The initial -1 lets the first frames be read without one.
        if (frame < latestIndex || frame > latestIndex + NEARBY_FRAMES) {
            track->Seek(frame / FrameRate());
            latest.reset();
            // The seek may land well before the wanted frame, so the index is unknown until the
            // next frame is decoded.
            latestIndex = -1;
        }
        while (latestIndex < frame) {
            FramePtr next = track->NextFrame();
            if (!next)
                break;
            // The index comes from the frame's time and not from counting, so it is right after a
            // seek too: 0.4 s at 25 frames a second is frame 10.
            latestIndex = static_cast<int>(std::lround(track->TimeOf(*next) * FrameRate()));
            latest = std::move(next);
        }
        // If the track ends early, a frame up to two short still counts: for frame 100, number 98
        // is returned, but 97 gives a null image.
        return latest && latestIndex >= frame - FRAME_COUNT_TOLERANCE ? ToImage(*latest) : QImage();
    }

    std::unique_ptr<SampleStream> OpenSound() const override
    {
        QString error;
        // Opens the file a second time, so that reading sound does not move the position of the
        // pictures.
        auto sound = MediaTrack::Open(path, AVMEDIA_TYPE_AUDIO, error);
        return sound && sound->Codec().sample_rate > 0 ? std::make_unique<SoundTrack>(std::move(sound)) : nullptr;
    }

private:
    QImage ToImage(const AVFrame& frame)
    {
        // The context is reused while size and format stay the same. Otherwise the old one is
        // freed in the call, so the result must replace the pointer even when it is null.
        scaler =
            sws_getCachedContext(scaler, frame.width, frame.height, static_cast<AVPixelFormat>(frame.format),
                                 frame.width, frame.height, AV_PIX_FMT_RGB32, SWS_BILINEAR, nullptr, nullptr, nullptr);
        if (!scaler)
            return {};
        // Contrast and saturation are fixed point numbers with 16 fractional bits, so 65536 means
        // 1.0 and changes nothing.
        constexpr int UNITY = 1 << 16;
        const int* matrix = sws_getCoefficients(frame.colorspace);
        sws_setColorspaceDetails(scaler, matrix, frame.color_range == AVCOL_RANGE_JPEG, matrix, 1, 0, UNITY, UNITY);

        // The converter writes past the end of a row, so it gets a buffer of its own making, which the image adopts.
        FramePtr rgb(av_frame_alloc());
        if (sws_scale_frame(scaler, rgb.get(), &frame) < 0)
            return {};
        // From here the image owns the frame, and the callback frees it when the last copy of the
        // image lets go of the pixels.
        AVFrame* adopted = rgb.release();
        const auto release = [](void* owned) { FramePtr::deleter_type()(static_cast<AVFrame*>(owned)); };
        return {adopted->data[0],     frame.width, frame.height, adopted->linesize[0],
                QImage::Format_RGB32, release,     adopted};
    }

    QString path;
    std::unique_ptr<MediaTrack> track;
    FramePtr latest;
    int latestIndex = -1;
    SwsContext* scaler = nullptr;
};

} // namespace

// Declaring it with the header's type makes the compiler reject a definition that differs. C
// linkage keeps the exported name plain, so that it can be resolved by ENTRY_POINT.
extern "C" VideoDecoder::EntryPoint QuillbyOpenVideo;

VideoDecoder* QuillbyOpenVideo(const QString& path, QString& error)
{
    av_log_set_level(AV_LOG_QUIET);
    auto track = MediaTrack::Open(path, AVMEDIA_TYPE_VIDEO, error);
    if (!track)
        return nullptr;

    auto decoder = std::make_unique<LibavVideoDecoder>(path, std::move(track));
    // The caller takes ownership of the bare pointer.
    if (decoder->FrameCount() > 0)
        return decoder.release();
    error = "It has no frames";
    return nullptr;
}

} // namespace Quillby
