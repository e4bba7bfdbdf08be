#pragma once

#include <QString>
#include <vector>

namespace Quillby {

/// A mono sound in memory, with the few edits that the builder needs. Times are in seconds.
struct Samples {
    static constexpr int SPEECH_RATE = 16000;
    static constexpr int MUSIC_RATE = 32000;

    int rate = MUSIC_RATE;
    std::vector<float> values;
    /// Moments of interest, such as where each spoken word starts. They are saved with the sound.
    std::vector<float> marks;

    static Samples Load(const QString& path);
    static std::vector<float> LoadMarks(const QString& path);
    /// The suffix picks the format: wav or ogg. The same sound always gives the same bytes.
    void Save(const QString& path) const;

    double Length() const { return double(values.size()) / rate; }
    double RootMeanSquare() const;
    Samples Slice(double from, double to) const;
    Samples Resampled(int newRate) const;

    void Append(const Samples& other, double gap = 0);
    /// Adds the other sound from the given time on, growing as needed.
    void Mix(const Samples& other, double at, float gain = 1);
    void Resize(double length);
    void Fade(double in, double out);
    void Normalise(float peak);
    /// Sets the root-mean-square level, rounding off any peak that would pass the limit instead of clipping it.
    void Level(float rms, float limit);
    void TrimSilentEnd();

private:
    size_t IndexAt(double time) const;
};

} // namespace Quillby
