/*
 * Reads a media file through QFile, so that bundled resources work like files on disk, and decodes
 * one of its streams. Open sets up the container first and the codec second, since the codec
 * depends on the stream found there. After that, NextFrame pulls frames and feeds the codec
 * packets whenever it runs dry. Times given out are in seconds from the stream's start, and Seek
 * takes the same.
 */
#include "engine/video/plugin/MediaTrack.h"

#include <array>
#include <cmath>
#include <span>

namespace Quillby {

namespace {

constexpr int READ_BUFFER_SIZE = 32 * 1024;

int ReadFile(void* file, uint8_t* data, int size)
{
    const qint64 count = static_cast<QFile*>(file)->read(reinterpret_cast<char*>(data), size);
    // Libav expects the end of a file as this code and not as a count of 0. A read error ends the
    // file in the same way.
    return count > 0 ? static_cast<int>(count) : AVERROR_EOF;
}

int64_t SeekFile(void* opaque, int64_t offset, int whence)
{
    QFile& file = *static_cast<QFile*>(opaque);
    // Here libav asks for the size and wants no move.
    if (whence == AVSEEK_SIZE)
        return file.size();
    const qint64 target = offset + (whence == SEEK_END ? file.size() : 0);
    // In a file of 1000 bytes, an offset of -100 from the end gives 900; a target outside 0 to
    // 1000 is refused.
    return target >= 0 && target <= file.size() && file.seek(target) ? target : AVERROR(EINVAL);
}

QString Describe(int status)
{
    std::array<char, AV_ERROR_MAX_STRING_SIZE> text{};
    return av_make_error_string(text.data(), text.size(), status);
}

} // namespace

std::unique_ptr<MediaTrack> MediaTrack::Open(const QString& path, AVMediaType type, QString& error)
{
    auto track = std::make_unique<MediaTrack>();
    int status = AVERROR(ENOENT);
    track->file.setFileName(path);
    if (!path.isEmpty() && track->file.open(QIODevice::ReadOnly))
        status = track->OpenContainer();
    if (status >= 0)
        status = track->OpenCodec(type);
    if (status >= 0)
        return track;
    error = Describe(status);
    return nullptr;
}

void MediaTrack::FreeReader(AVIOContext** reader)
{
    // Freeing the context leaves the buffer alone, so it goes first. It is taken from the context
    // because libav may have replaced the one it was given.
    av_free((*reader)->buffer);
    avio_context_free(reader);
}

int MediaTrack::OpenContainer()
{
    auto* buffer = static_cast<unsigned char*>(av_malloc(READ_BUFFER_SIZE));
    reader.reset(avio_alloc_context(buffer, READ_BUFFER_SIZE, 0, &file, ReadFile, nullptr, SeekFile));

    AVFormatContext* opened = avformat_alloc_context();
    opened->pb = reader.get();
    // On failure libav frees the context itself, so the container takes ownership only after
    // success.
    if (const int status = avformat_open_input(&opened, nullptr, nullptr, nullptr); status < 0)
        return status;
    // The container reads through the reader, and the reader through the file. The members are
    // declared in that order, so they are destroyed in the reverse one.
    container.reset(opened);
    return avformat_find_stream_info(opened, nullptr);
}

int MediaTrack::OpenCodec(AVMediaType type)
{
    const AVCodec* decoder = nullptr;
    const int index = av_find_best_stream(container.get(), type, -1, -1, &decoder, 0);
    if (index < 0)
        return index;

    stream = container->streams[index];
    for (AVStream* other : std::span(container->streams, container->nb_streams)) {
        // Lets the demuxer skip what would be thrown away anyway.
        if (other != stream)
            other->discard = AVDISCARD_ALL;
    }
    codec.reset(avcodec_alloc_context3(decoder));
    // Packets carry their times in the stream's units, which the codec is not told otherwise.
    codec->pkt_timebase = stream->time_base;
    const int status = avcodec_parameters_to_context(codec.get(), stream->codecpar);
    return status < 0 ? status : avcodec_open2(codec.get(), decoder, nullptr);
}

double MediaTrack::Duration() const
{
    // Not every format stores a duration for each stream; the container's, in units of
    // AV_TIME_BASE, stands in, and 0 means that neither is known.
    if (stream->duration != AV_NOPTS_VALUE)
        return static_cast<double>(stream->duration) * av_q2d(stream->time_base);
    return container->duration == AV_NOPTS_VALUE ? 0 : static_cast<double>(container->duration) / AV_TIME_BASE;
}

FramePtr MediaTrack::NextFrame()
{
    FramePtr frame(av_frame_alloc());
    int status = avcodec_receive_frame(codec.get(), frame.get());
    // A codec may need several packets before it gives a frame, and may give several frames for
    // one packet, so it is asked for output before each new packet.
    while (status == AVERROR(EAGAIN) && SendNextPacket() >= 0)
        status = avcodec_receive_frame(codec.get(), frame.get());
    return status >= 0 ? std::move(frame) : nullptr;
}

int MediaTrack::SendNextPacket()
{
    const LibavPtr<AVPacket, av_packet_free> packet(av_packet_alloc());
    while (av_read_frame(container.get(), packet.get()) >= 0) {
        if (packet->stream_index == stream->index)
            return avcodec_send_packet(codec.get(), packet.get());
        // The packet is reused for the next read, so the data of a foreign stream must be released
        // first.
        av_packet_unref(packet.get());
    }
    // No packet asks the decoder for the frames that it still holds.
    return avcodec_send_packet(codec.get(), nullptr);
}

int64_t MediaTrack::StartTimestamp() const
{
    return stream->start_time == AV_NOPTS_VALUE ? 0 : stream->start_time;
}

double MediaTrack::TimeOf(const AVFrame& frame) const
{
    const int64_t timestamp = frame.best_effort_timestamp;
    // With a time base of 1/90000 and a start of 9000, a timestamp of 99000 is 1 second.
    return timestamp == AV_NOPTS_VALUE ? 0
                                       : static_cast<double>(timestamp - StartTimestamp()) * av_q2d(stream->time_base);
}

void MediaTrack::Seek(double seconds)
{
    const int64_t timestamp = StartTimestamp() + std::llround(seconds / av_q2d(stream->time_base));
    // Lands on a point before the wanted time as a rule, so callers have to decode on and drop
    // what comes too early.
    av_seek_frame(container.get(), stream->index, timestamp, AVSEEK_FLAG_BACKWARD);
    // Drops frames from the old position, and lets a codec that was already drained at the end
    // accept packets again.
    avcodec_flush_buffers(codec.get());
}

} // namespace Quillby
