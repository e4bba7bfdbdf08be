/*
 * Loads, edits and saves mono sound held as float samples, with marks in seconds alongside. Save
 * writes the marks into the file's comment, from which Load and LoadMarks read them back. The
 * edits work in place except Slice and Resampled, which return new sounds, and Append builds on
 * Mix, which first brings the other sound to this one's rate. Samples may pass full scale between
 * edits, since clipping waits until Save.
 */
#include "media/Samples.h"

#include "base/Files.h"
#include "base/Problem.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <numeric>
#include <ogg/ogg.h>
#include <sndfile.hh>
#include <unordered_map>

namespace Quillby {

namespace {

constexpr float SILENCE = 0.004F;
constexpr int SINC_REACH = 8;
constexpr double VORBIS_QUALITY = 0.6;
/// The Vorbis encoder copies what it is given to the stack.
constexpr sf_count_t WRITE_BLOCK = 16384;

double Sinc(double x)
{
    return x == 0 ? 1 : std::sin(std::numbers::pi * x) / (std::numbers::pi * x);
}

SndfileHandle Open(const QString& path)
{
    SndfileHandle file(path.toStdString());
    if (file.error())
        Fail(QString("cannot read %1: %2").arg(path, file.strError()));
    return file;
}

std::vector<float> MarksOf(const SndfileHandle& file)
{
    std::vector<float> marks;
    // Words of the comment that are not numbers are skipped, and a file without a comment has no
    // marks.
    for (const QString& mark : QString(file.getString(SF_STR_COMMENT)).split(' ')) {
        bool isTime = false;
        if (const float time = mark.toFloat(&isTime); isTime)
            marks.push_back(time);
    }
    return marks;
}

/// libsndfile gives each Ogg stream a random serial number, which would make every build differ.
QByteArray WithFixedSerial(QByteArray stream)
{
    constexpr int SERIAL_OFFSET = 14;
    constexpr int SEGMENT_TABLE_OFFSET = 27;
    auto* next = reinterpret_cast<unsigned char*>(stream.data());
    for (const unsigned char* end = next + stream.size(); next < end;) {
        // An Ogg page header has 27 fixed bytes, the last of which counts the segments, and then
        // one length byte for each segment. With segments of 255, 255 and 40 bytes the header
        // takes 30 bytes and the body 550, so the next page starts 580 further on.
        const long headerLength = SEGMENT_TABLE_OFFSET + next[SEGMENT_TABLE_OFFSET - 1];
        const long bodyLength = std::accumulate(next + SEGMENT_TABLE_OFFSET, next + headerLength, 0L);
        ogg_page page{next, headerLength, next + headerLength, bodyLength};
        std::fill_n(next + SERIAL_OFFSET, 4, 1);
        // The checksum covers the serial number, so it must be set again after the change, or
        // decoders would reject the page.
        ogg_page_checksum_set(&page);
        next += headerLength + bodyLength;
    }
    return stream;
}

} // namespace

Samples Samples::Load(const QString& path)
{
    SndfileHandle file = Open(path);
    std::vector<float> frames(size_t(file.frames() * file.channels()));
    file.readf(frames.data(), file.frames());

    Samples sound{
        .rate = file.samplerate(), .values = std::vector<float>(size_t(file.frames())), .marks = MarksOf(file)};
    // Channels are interleaved and averaged: a stereo pair of 0.4 and 0.2 adds up to one sample of
    // 0.3.
    for (size_t i = 0; i < frames.size(); ++i)
        sound.values[i / size_t(file.channels())] += frames[i] / float(file.channels());
    return sound;
}

std::vector<float> Samples::LoadMarks(const QString& path)
{
    return MarksOf(Open(path));
}

void Samples::Save(const QString& path) const
{
    const bool isOgg = path.endsWith(".ogg");
    {
        const int format = isOgg ? SF_FORMAT_OGG | SF_FORMAT_VORBIS : SF_FORMAT_WAV | SF_FORMAT_PCM_16;
        SndfileHandle file(path.toStdString(), SFM_WRITE, format, 1, rate);
        double quality = VORBIS_QUALITY;
        file.command(SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);
        file.command(SFC_SET_CLIPPING, nullptr, SF_TRUE);
        // A Vorbis stream has its comments ahead of the audio, so the marks are set before the
        // first write.
        QStringList times;
        for (const float mark : marks)
            times << QString::number(mark, 'f', 3);
        if (!times.isEmpty())
            file.setString(SF_STR_COMMENT, qPrintable(times.join(' ')));
        for (sf_count_t done = 0; done < std::ssize(values); done += WRITE_BLOCK) {
            const sf_count_t count = std::min<sf_count_t>(WRITE_BLOCK, std::ssize(values) - done);
            if (file.write(values.data() + done, count) != count)
                Fail(QString("cannot write %1: %2").arg(path, file.strError()));
        }
    }
    // The handle has gone out of scope by now, which closes the file, so the stream is complete
    // before it is read back and patched.
    if (isOgg)
        Files::Write(path, WithFixedSerial(Files::Read(path)));
}

// Rounds to the nearest sample and takes negative times as 0. The result may lie past the end, so
// callers clamp it or resize the sound.
size_t Samples::IndexAt(double time) const
{
    return size_t(std::lround(std::max(time, 0.0) * rate));
}

Samples Samples::Slice(double from, double to) const
{
    const size_t last = std::min(IndexAt(to), values.size());
    const size_t first = std::min(IndexAt(from), last);
    Samples part{.rate = rate, .values = {values.data() + first, values.data() + last}, .marks = {}};
    // Marks move by the start that was really used, and none is dropped: after a cut at 0.5 s, one
    // at 0.75 becomes 0.25 and one at 0.3 becomes -0.2.
    for (const float mark : marks)
        part.marks.push_back(mark - float(first) / float(rate));
    return part;
}

// Each new sample is a weighted sum of up to 16 old ones around its place, by a windowed sinc.
// From 32000 to 16000 the step is 2 and the cutoff 0.5, which holds back what the lower rate
// cannot carry; going up, the cutoff stays 1. Marks are in seconds and need no change.
Samples Samples::Resampled(int newRate) const
{
    if (newRate == rate)
        return *this;
    const double step = double(rate) / newRate;
    const double cutoff = std::min(1.0, 1 / step);
    // The two factors of each tap depend only on how far the centre is past a sample, which repeats when one rate is a
    // multiple of the other. They are kept for each such fraction, so that the sines are worked out once.
    constexpr size_t MOST_KEPT = 4096;
    std::unordered_map<double, std::array<std::pair<double, double>, 2 * SINC_REACH>> kept;
    Samples result{.rate = newRate, .values = std::vector<float>(size_t(double(values.size()) / step)), .marks = marks};
    for (size_t i = 0; i < result.values.size(); ++i) {
        const double centre = double(i) * step;
        const auto whole = ptrdiff_t(centre);
        // Near the ends of the sound, the neighbours that do not exist count as silence.
        const auto first = std::max<ptrdiff_t>(0, whole - SINC_REACH + 1);
        const auto last = std::min(std::ssize(values) - 1, whole + SINC_REACH);
        const double fraction = centre - double(whole);
        auto found = kept.find(fraction);
        // Once the table is full, further fractions are worked out sample by sample below, which
        // bounds the memory when the rates give many different ones.
        if (found == kept.end() && kept.size() < MOST_KEPT) {
            std::array<std::pair<double, double>, 2 * SINC_REACH> factors;
            for (ptrdiff_t tap = 0; tap < 2 * SINC_REACH; ++tap) {
                // The same sum as below, whose every term is exact: centre - k == fraction + (whole - k).
                const double distance = fraction + double(SINC_REACH - 1 - tap);
                factors[size_t(tap)] = {Sinc(cutoff * distance), Sinc(distance / SINC_REACH)};
            }
            found = kept.emplace(fraction, factors).first;
        }
        double sum = 0;
        for (ptrdiff_t k = first; k <= last; ++k) {
            if (found != kept.end()) {
                // As k runs from whole - 7 to whole + 8, the index runs from 0 to 15.
                const auto& [near, far] = found->second[size_t(k - whole + SINC_REACH - 1)];
                sum += values[size_t(k)] * cutoff * near * far;
            } else {
                const double distance = centre - double(k);
                sum += values[size_t(k)] * cutoff * Sinc(cutoff * distance) * Sinc(distance / SINC_REACH);
            }
        }
        result.values[i] = float(sum);
    }
    return result;
}

void Samples::Append(const Samples& other, double gap)
{
    // Taken before Mix, which lengthens this sound.
    const double at = Length() + gap;
    for (const float mark : other.marks)
        marks.push_back(mark + float(at));
    Mix(other, at);
}

// Mixing 0.5 s of sound into 1 s at 0.8 s makes it 1.3 s long. The other sound's marks are not
// taken over; Append adds them itself.
void Samples::Mix(const Samples& other, double at, float gain)
{
    const Samples added = other.Resampled(rate);
    const size_t first = IndexAt(at);
    values.resize(std::max(values.size(), first + added.values.size()));
    for (size_t i = 0; i < added.values.size(); ++i)
        values[first + i] += added.values[i] * gain;
}

void Samples::Resize(double length)
{
    values.resize(IndexAt(length));
}

void Samples::Fade(double in, double out)
{
    // With a rise of 4 samples the factors are 0, 0.25, 0.5 and 0.75. A fade of no length skips
    // its loop, so nothing is divided by zero.
    const size_t rise = std::min(IndexAt(in), values.size());
    for (size_t i = 0; i < rise; ++i)
        values[i] *= float(i) / float(rise);
    const size_t fall = std::min(IndexAt(out), values.size());
    for (size_t i = 0; i < fall; ++i)
        values[values.size() - 1 - i] *= float(i) / float(fall);
}

void Samples::Normalise(float peak)
{
    float loudest = 0;
    for (const float value : values)
        loudest = std::max(loudest, std::abs(value));
    if (loudest == 0)
        return;
    for (float& value : values)
        value *= peak / loudest;
}

double Samples::RootMeanSquare() const
{
    const double power = std::transform_reduce(values.begin(), values.end(), 0.0, std::plus<>(),
                                               [](float value) { return double(value) * value; });
    return values.empty() ? 0 : std::sqrt(power / double(values.size()));
}

void Samples::Level(float rms, float limit)
{
    const double level = RootMeanSquare();
    if (level == 0)
        return;
    const auto gain = float(rms / level);
    // The hyperbolic tangent is nearly straight for small values and never passes 1, so quiet
    // samples get the plain gain while loud ones bend towards the limit. With a gain of 2 and a
    // limit of 0.95, 0.6 becomes about 0.81 instead of 1.2.
    for (float& value : values)
        value = limit * std::tanh(value * gain / limit);
}

// Quiet stretches before the last loud sample stay, and a sound that is quiet throughout ends up
// empty. The marks are left as they are.
void Samples::TrimSilentEnd()
{
    while (!values.empty() && std::abs(values.back()) < SILENCE)
        values.pop_back();
}

} // namespace Quillby
