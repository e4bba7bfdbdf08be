#include "engine/audio/SoundFile.h"

#include "engine/base/Log.h"

#include <QQmlFile>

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

} // namespace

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
