#pragma once

#include "engine/audio/SampleStream.h"

#include <QFile>
#include <QUrl>

#include <memory>
#include <optional>

struct sf_private_tag;

namespace Quillby {

/// Decodes an Ogg, WAV or FLAC file from the disk or from a bundle.
class SoundFile final : public SampleStream {
public:
    /// Logs an error that names the file, and gives null, when it is missing, cut short or not mono or stereo sound.
    static std::unique_ptr<SoundFile> Open(const QUrl& url);
    /// In seconds. Reads an Ogg file's length from its first and last pages, rather than setting a decoder up for it,
    /// and otherwise opens the file as `Open` does, logging what it logs.
    static std::optional<double> DurationOf(const QUrl& url);
    ~SoundFile() override;

    double Duration() const { return static_cast<double>(frameCount) / sampleRate; }

    int SampleRate() const override { return sampleRate; }
    int ChannelCount() const override { return channelCount; }
    int Read(std::span<std::int16_t> samples) override;
    void Seek(std::int64_t frame) override;

private:
    QFile file;
    sf_private_tag* decoder = nullptr;
    std::int64_t frameCount = 0;
    int sampleRate = 1;
    int channelCount = 1;
};

} // namespace Quillby
