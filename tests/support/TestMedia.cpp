/*
 * Makes sound and video files in the data folder and measures the audio that the device mixes.
 * Tone writes a WAV byte by byte, while the other two run ffmpeg, which must be on the path. Ear's
 * handler and Listen share `peaks`: Listen clears it, advances the clock and returns the maxima
 * that the handler gathered meanwhile.
 */
#include "support/TestMedia.h"

#include "engine/audio/AudioDevice.h"
#include "engine/device/DataFolder.h"
#include "support/Driver.h"

#include <QDataStream>
#include <QProcess>
#include <gtest/gtest.h>

#include <numbers>

namespace Quillby::TestMedia {

QUrl Tone(const QString& name, float seconds)
{
    constexpr quint32 RATE = 16'000;
    constexpr double HERTZ = 500;
    const auto frames = static_cast<quint32>(seconds * RATE);

    QByteArray wave;
    QDataStream out(&wave, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    // Counts the bytes after this field: 36 of headers and two per frame. A tone of 0.1 seconds
    // has 1600 frames, which gives 3236.
    out << 36 + 2 * frames;
    out.writeRawData("WAVEfmt ", 8);
    // QDataStream writes each number at the width of its type, so the types fix the layout: PCM,
    // one channel, 16 bits.
    out << quint32{16} << quint16{1} << quint16{1} << RATE << 2 * RATE << quint16{2} << quint16{16};
    out.writeRawData("data", 4);
    out << 2 * frames;
    for (quint32 frame = 0; frame < frames; ++frame)
        out << static_cast<qint16>(16'000 * std::sin(2 * std::numbers::pi * HERTZ * frame / RATE));

    const QString path = DataFolder::File(name + ".wav");
    DataFolder::Write(path, wave);
    return QUrl::fromLocalFile(path);
}

int GreyOfFrame(int frame)
{
    // Must agree with "geq=5*N" in Video(). The last of its 50 frames, number 49, has level 245,
    // which still fits in a byte.
    return 5 * frame;
}

QUrl OggTone(const QString& name, float seconds, int channels)
{
    const QString path = DataFolder::File(name + ".ogg");
    const QString recipe = QString("-v error -y -f lavfi -i sine=frequency=500:sample_rate=22050:duration=%1 "
                                   "-ac %2 -c:a libvorbis")
                               .arg(seconds)
                               .arg(channels);
    // The path is added after the split, so spaces in it do no harm.
    EXPECT_EQ(QProcess::execute("ffmpeg", recipe.split(' ') << path), 0);
    return QUrl::fromLocalFile(path);
}

QUrl Video()
{
    const QString path = DataFolder::File("ramp.mp4");
    // The backslash keeps ffmpeg from taking the comma inside gte() as the end of the filter. That
    // term is 0 before the first second and 1 from then on, which switches the tone on.
    const QString recipe = "-v error -y -f lavfi -i color=s=100x56:r=25:d=2,format=gray,geq=5*N "
                           "-f lavfi -i aevalsrc=gte(t\\,1)*sin(3000*t)/2:s=16000:d=2 "
                           "-pix_fmt yuv420p -crf 5 -g 12 -movflags faststart";
    EXPECT_EQ(QProcess::execute("ffmpeg", recipe.split(' ') << path), 0);
    return QUrl::fromLocalFile(path);
}

Ear::Ear()
{
    // Left and right samples alternate in the mix.
    AudioDevice::Instance().OnMixed.Subscribe(lifetime, [this](std::span<const float> mix) {
        for (size_t i = 0; i < mix.size(); i += 2)
            peaks = {std::max(peaks.first, std::abs(mix[i])), std::max(peaks.second, std::abs(mix[i + 1]))};
    });
}

std::pair<float, float> Ear::Listen(float seconds)
{
    // The mixer takes a frame to glide to a new gain.
    Driver::Step(2);
    peaks = {};
    // The two frames stepped above count towards `seconds`, though their peaks are dropped.
    Driver::Advance(seconds - 2 * Driver::FRAME);
    return peaks;
}

float Ear::Loudness(float seconds)
{
    const auto [left, right] = Listen(seconds);
    return std::max(left, right);
}

} // namespace Quillby::TestMedia
