#pragma once

#include "engine/async/Event.h"
#include "engine/audio/AudioClip.h"

#include <span>
#include <vector>

struct ALCdevice_struct;
struct ALCcontext_struct;

namespace Quillby {

class Voice;

/// The mixer that all voices play into, opened on first use.
///
/// Without a sound card, and in an offscreen run, it mixes into a loopback device on the frame clock instead. Sounds
/// then last exactly as long as they would, so whatever waits for one still goes on.
///
/// The mixer's context makes room for hundreds of voices, some 7.5 MiB, however few play; so once no voice has been
/// left for a while it is let go, and made again for the next sound. The device stays open.
class AudioDevice {
public:
    /// How many sounds the app may count on playing at once.
    static constexpr int REAL_VOICE_COUNT = 32;
    /// Nobody hears the loopback mix, so it is made as cheaply as the mixer allows.
    static constexpr int LOOPBACK_RATE = 8000;
    /// How long the mixer keeps its context with no voice left.
    static constexpr float RELEASE_SECONDS = 1;

    static AudioDevice& Instance();
    Q_DISABLE_COPY_MOVE(AudioDevice)

    /// Raised whenever a source starts a clip.
    Event<AudioClip> OnClipStarted;
    /// Loopback only: each stretch of the mix, as interleaved stereo. Nothing is mixed while no voice plays.
    Event<std::span<const float>> OnMixed;

private:
    friend class Voice;

    AudioDevice();
    ~AudioDevice();

    bool Activate(ALCdevice_struct* opened, const int* attributes);
    void Join(Voice* voice);
    void Leave(Voice* voice);
    bool MakeContext();
    void Update();
    void Mix(int frames);
    void FeedVoices();

    ALCdevice_struct* device = nullptr;
    const int* attributes = nullptr;
    ALCcontext_struct* context = nullptr;
    float silentSeconds = 0;
    bool hasLostContext = false;
    bool isLoopback = false;
    double framesOwed = 0;
    std::vector<float> mix;
    std::vector<Voice*> voices;
    Lifetime lifetime;
};

} // namespace Quillby
