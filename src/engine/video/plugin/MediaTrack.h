#pragma once

#include <QFile>

#include <memory>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace Quillby {

template <class T, void (*release)(T**)>
struct LibavDeleter {
    void operator()(T* object) const { release(&object); }
};

/// Owns an object that libav frees through a pointer to its pointer.
template <class T, void (*release)(T**)>
using LibavPtr = std::unique_ptr<T, LibavDeleter<T, release>>;
using FramePtr = LibavPtr<AVFrame, av_frame_free>;

/// The pictures or the sound of a media file, decoded frame by frame.
class MediaTrack {
public:
    /// Null, with the reason in `error`, when the file has no playable track of that type.
    static std::unique_ptr<MediaTrack> Open(const QString& path, AVMediaType type, QString& error);

    const AVStream& Stream() const { return *stream; }
    const AVCodecContext& Codec() const { return *codec; }
    double Duration() const;

    /// Null at the end of the track, and where it is damaged.
    FramePtr NextFrame();
    /// Seconds from the start of the track.
    double TimeOf(const AVFrame& frame) const;
    /// Goes to the last point, at or before that time, from which decoding can start.
    void Seek(double seconds);

private:
    static void FreeReader(AVIOContext** reader);

    int OpenContainer();
    int OpenCodec(AVMediaType type);
    int SendNextPacket();
    int64_t StartTimestamp() const;

    QFile file;
    LibavPtr<AVIOContext, FreeReader> reader;
    LibavPtr<AVFormatContext, avformat_close_input> container;
    LibavPtr<AVCodecContext, avcodec_free_context> codec;
    AVStream* stream = nullptr;
};

} // namespace Quillby
