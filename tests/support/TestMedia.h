#pragma once

// Small sounds and videos, made on the spot in the test's data folder, and an ear on the loopback device.

#include "engine/async/Owner.h"

#include <QUrl>

namespace Quillby::TestMedia {

/// A steady tone in a WAV file.
QUrl Tone(const QString& name, float seconds);
/// The same in an Ogg Vorbis file, as the content tools and other encoders write them.
QUrl OggTone(const QString& name, float seconds, int channels = 1);

/// The grey level, from 0 to 255, that fills frame `frame` of a test video.
int GreyOfFrame(int frame);
/// Two seconds at 25 frames a second, each frame a lighter grey. The first second is silent; the second has a tone.
QUrl Video();

/// Hears the mix while it lives.
class Ear {
public:
    Ear();

    /// Steps the clock, and gives the peak levels of the left and right channels in that time.
    std::pair<float, float> Listen(float seconds);
    float Loudness(float seconds = 0.1F);

private:
    std::pair<float, float> peaks;
    Lifetime lifetime;
};

} // namespace Quillby::TestMedia
