#include "engine/audio/SoundFile.h"

#include "engine/base/Log.h"

#include <QQmlFile>
#include <QtEndian>

#include <sndfile.h>

#include <algorithm>
#include <vector>

namespace Quillby {

namespace {

QFile& FileOf(void* user)
{
    return *static_cast<QFile*>(user);
}

sf_count_t SeekFile(sf_count_t offset, int whence, void* user)
{
    QFile& file = FileOf(user);
    const qint64 origin = whence == SEEK_CUR ? file.pos() : whence == SEEK_END ? file.size() : 0;
    return origin + offset >= 0 && file.seek(origin + offset) ? file.pos() : -1;
}

SF_VIRTUAL_IO fileAccess{
    .get_filelen = [](void* user) -> sf_count_t { return FileOf(user).size(); },
    .seek = SeekFile,
    .read = [](void* data, sf_count_t size, void* user) -> sf_count_t {
        return std::max<qint64>(FileOf(user).read(static_cast<char*>(data), size), 0);
    },
    .write = nullptr,
    .tell = [](void* user) -> sf_count_t { return FileOf(user).pos(); },
};

/// How an Ogg Vorbis stream of one or two channels ends, from its first and last pages.
struct OggEnd {
    /// The file ends with a whole page; otherwise it has been cut short.
    bool isWhole = false;
    /// What the decoder would count: the sample number at the end of the last page, at the rate of the first header.
    std::optional<double> seconds;
};

/// None for any other kind of file. Leaves the file anywhere.
std::optional<OggEnd> ReadOggEnd(QFile& file)
{
    constexpr qsizetype PAGE_HEADER = 27;
    constexpr qsizetype LONGEST_PAGE = PAGE_HEADER + 255 + 255 * 255;
    const auto byte = [](const QByteArray& bytes, qsizetype at) { return static_cast<unsigned char>(bytes[at]); };

    const QByteArray first = file.read(PAGE_HEADER + 255 + 16);
    if (first.size() < PAGE_HEADER || !first.startsWith("OggS"))
        return std::nullopt;
    const qsizetype packet = PAGE_HEADER + byte(first, PAGE_HEADER - 1);
    if (first.size() < packet + 16 || first.mid(packet, 7) != QByteArrayView("\x01vorbis", 7))
        return std::nullopt;
    const int channels = byte(first, packet + 11);
    const auto rate = qFromLittleEndian<quint32>(first.constData() + packet + 12);
    if (channels < 1 || channels > 2 || rate == 0)
        return std::nullopt;

    if (!file.seek(std::max<qint64>(file.size() - LONGEST_PAGE, 0)))
        return OggEnd{};
    const QByteArray last = file.readAll();
    // The last page is the one that ends where the file does; the same four letters may also turn up in its data.
    for (qsizetype at = last.lastIndexOf("OggS"); at >= 0; at = at > 0 ? last.lastIndexOf("OggS", at - 1) : -1) {
        if (at + PAGE_HEADER > last.size())
            continue;
        const qsizetype segments = byte(last, at + PAGE_HEADER - 1);
        qsizetype end = at + PAGE_HEADER + segments;
        for (qsizetype segment = 0; segment < segments && end <= last.size(); ++segment)
            end += byte(last, at + PAGE_HEADER + segment);
        if (end != last.size())
            continue;
        const auto granule = qFromLittleEndian<qint64>(last.constData() + at + 6);
        return OggEnd{.isWhole = true,
                      .seconds = granule >= 0 ? std::optional(static_cast<double>(granule) / rate) : std::nullopt};
    }
    return OggEnd{};
}

} // namespace

std::optional<double> SoundFile::DurationOf(const QUrl& url)
{
    QFile file(QQmlFile::urlToLocalFileOrQrc(url));
    if (!file.fileName().isEmpty() && file.open(QIODevice::ReadOnly)) {
        if (const std::optional<OggEnd> ogg = ReadOggEnd(file); ogg && ogg->seconds)
            return ogg->seconds;
    }
    const auto sound = Open(url);
    return sound ? std::optional(sound->Duration()) : std::nullopt;
}

std::unique_ptr<SoundFile> SoundFile::Open(const QUrl& url)
{
    const auto refuse = [&url](const QString& reason) {
        Log::Error("Cannot read the sound {}: {}", url, reason);
        return nullptr;
    };

    auto sound = std::make_unique<SoundFile>();
    sound->file.setFileName(QQmlFile::urlToLocalFileOrQrc(url));
    if (sound->file.fileName().isEmpty() || !sound->file.open(QIODevice::ReadOnly))
        return refuse("there is no such file");
    // The sound library refuses such a file too, but keeps a little of it each time.
    if (const std::optional<OggEnd> ogg = ReadOggEnd(sound->file); ogg && !ogg->isWhole)
        return refuse("it is cut short");
    sound->file.seek(0);

    SF_INFO info{};
    sound->decoder = sf_open_virtual(&fileAccess, SFM_READ, &info, &sound->file);
    if (!sound->decoder)
        return refuse(sf_strerror(nullptr));
    if (info.channels > 2)
        return refuse("it has more than two channels");
    if (info.frames == SF_COUNT_MAX)
        return refuse("it is cut short");

    sound->frameCount = info.frames;
    sound->sampleRate = info.samplerate;
    sound->channelCount = info.channels;
    return sound;
}

SoundFile::~SoundFile()
{
    if (decoder)
        sf_close(decoder);
}

int SoundFile::Read(std::span<std::int16_t> samples)
{
    // Lossy codecs overshoot full scale, which the library's own conversion to 16 bits turns into clicks.
    std::vector<float> decoded(samples.size());
    const sf_count_t frames = sf_readf_float(decoder, decoded.data(), std::ssize(decoded) / channelCount);
    const float* from = decoded.data();
    for (std::int16_t *to = samples.data(), *end = to + frames * channelCount; to != end; ++to, ++from)
        *to = static_cast<std::int16_t>((*from > 1 ? 1 : *from < -1 ? -1 : *from) * INT16_MAX);
    return static_cast<int>(frames);
}

void SoundFile::Seek(std::int64_t frame)
{
    sf_seek(decoder, std::clamp<std::int64_t>(frame, 0, frameCount), SEEK_SET);
}

} // namespace Quillby
