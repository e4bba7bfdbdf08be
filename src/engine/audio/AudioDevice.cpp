/*
 * Opens one OpenAL device, on the sound card or as a loopback, and drives the voices at the start
 * of each frame. Voices join and leave as they come and go: joining rebuilds a context that was
 * let go, and a long enough stretch without voices destroys it. On a loopback the update also
 * renders the mix itself, as much of it as the frame lasted.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/async/FrameLoop.h"
#include "engine/audio/Voice.h"
#include "engine/base/Log.h"

#include <QGuiApplication>

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

namespace Quillby {

namespace {

/// A long frame is mixed in slices that the voices' queues can cover.
constexpr int LONGEST_SLICE = AudioDevice::LOOPBACK_RATE / 10;

/// Nothing plays through effects, so the voices need no effect sends: each costs some 0.75 MiB over the 256 voices
/// that the mixer makes whatever the context asks for.
constexpr ALCint CARD_ATTRIBUTES[] = {ALC_MAX_AUXILIARY_SENDS, 0, 0};

// Pairs ended by a zero. The format must stay float stereo, since Mix sizes and passes its buffer
// for that.
constexpr ALCint LOOPBACK_ATTRIBUTES[] = {ALC_FORMAT_CHANNELS_SOFT,
                                          ALC_STEREO_SOFT,
                                          ALC_FORMAT_TYPE_SOFT,
                                          ALC_FLOAT_SOFT,
                                          ALC_FREQUENCY,
                                          AudioDevice::LOOPBACK_RATE,
                                          ALC_MAX_AUXILIARY_SENDS,
                                          0,
                                          0};

} // namespace

AudioDevice& AudioDevice::Instance()
{
    static AudioDevice instance;
    return instance;
}

AudioDevice::AudioDevice()
{
    const bool wantsSoundCard = QGuiApplication::platformName() != "offscreen";
    // A card that opens but yields no context is closed again by Activate, so it too falls through
    // to the loopback.
    if (!wantsSoundCard || !Activate(alcOpenDevice(nullptr), CARD_ATTRIBUTES)) {
        if (wantsSoundCard)
            Log::Info("No sound card was found: sounds will play unheard");
        isLoopback = Activate(alcLoopbackOpenDeviceSOFT(nullptr), LOOPBACK_ATTRIBUTES);
    }
    FrameLoop::On(FrameLoop::Phase::Start).Subscribe(lifetime, [this] { Update(); });
}

AudioDevice::~AudioDevice()
{
    if (!device)
        return;
    // The order matters: a context must not be current when it is destroyed, and a device cannot
    // be closed while it still has contexts.
    alcMakeContextCurrent(nullptr);
    if (context)
        alcDestroyContext(context);
    alcCloseDevice(device);
}

bool AudioDevice::Activate(ALCdevice* opened, const int* attributes)
{
    if (!opened)
        return false;
    device = opened;
    this->attributes = attributes;
    if (MakeContext())
        return true;
    alcCloseDevice(opened);
    device = nullptr;
    return false;
}

bool AudioDevice::MakeContext()
{
    context = alcCreateContext(device, attributes);
    if (!context)
        return false;
    hasLostContext = false;
    alcMakeContextCurrent(context);
    // Sources work out their own attenuation; a voice's position only pans it.
    alDistanceModel(AL_NONE);
    return true;
}

void AudioDevice::Join(Voice* voice)
{
    // The exchange is reached only when making the context has failed, so repeated failures are
    // logged once, until a success clears the flag.
    if (device && !context && !MakeContext() && !std::exchange(hasLostContext, true))
        Log::Warning("The mixer could not be made again: sounds will end at once");
    silentSeconds = 0;
    voices.push_back(voice);
}

void AudioDevice::Leave(Voice* voice)
{
    std::erase(voices, voice);
}

void AudioDevice::Update()
{
    if (context && voices.empty() && (silentSeconds += Time::UnscaledDeltaTime()) >= RELEASE_SECONDS) {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(std::exchange(context, nullptr));
    }
    if (!isLoopback)
        return FeedVoices();

    // At 8000 Hz a frame of 0.25 s owes 2000 sample frames, mixed as 800, 800 and 400. Voices are
    // fed after each slice, so their queues are refilled before the next.
    framesOwed += static_cast<double>(Time::UnscaledDeltaTime()) * LOOPBACK_RATE;
    while (framesOwed >= 1 && std::ranges::any_of(voices, &Voice::IsPlaying)) {
        const int frames = static_cast<int>(std::min<double>(framesOwed, LONGEST_SLICE));
        framesOwed -= frames;
        Mix(frames);
        FeedVoices();
    }
    // Keeps just the fraction for the next update; whole frames left over because nothing played
    // are dropped rather than made up later.
    framesOwed -= std::floor(framesOwed);
}

void AudioDevice::Mix(int frames)
{
    mix.resize(static_cast<size_t>(frames) * 2);
    alcRenderSamplesSOFT(device, mix.data(), frames);
    OnMixed.Raise(mix);
}

void AudioDevice::FeedVoices()
{
    for (Voice* voice : voices)
        voice->Feed();
}

} // namespace Quillby
