/*
 * Fades a game's music in and out, and keeps the mute choice on the stored user and in the
 * preferences. Play() and SetMuted() do not consult that choice, so asking IsWanted() first is up
 * to the caller.
 */
#include "activities/framework/BackgroundMusic.h"

#include "activities/framework/AbstractActivity.h"
#include "core/startup/Singleton.h"
#include "engine/device/Preferences.h"
#include "learners/account/AccountManager.h"
#include "toolkit/audio/AudioSystemExtension.h"

namespace Quillby::BackgroundMusic {

namespace {

// Used only for muting; starting and ending take the activity's own fade duration.
constexpr float MUTE_FADE_SECONDS = 1;

std::shared_ptr<User> StoredUser()
{
    return Singleton::Get().Account().UserStore().User();
}

} // namespace

bool CanBeChosen()
{
    return StoredUser() != nullptr;
}

bool IsWanted()
{
    // The user is tested first because the second half dereferences it.
    return CanBeChosen() && !StoredUser()->muteBackgroundAudio;
}

bool ToggleMuted()
{
    const auto user = StoredUser();
    // Without a user nothing is flipped or stored, and the music counts as muted, in line with
    // IsWanted().
    if (!user)
        return true;
    user->muteBackgroundAudio = !user->muteBackgroundAudio;
    Preferences::SetString("MuteBackgroundAudio", user->muteBackgroundAudio ? "true" : "false");
    return user->muteBackgroundAudio;
}

void Play(const AbstractActivity& activity)
{
    if (activity.BackgroundAudio())
        AudioSystemExtension::FadeInAndPlay(activity.BackgroundAudio(), activity.BackgroundAudioFadeDuration());
}

void SetMuted(const AbstractActivity& activity, bool isMuted)
{
    // The choice itself is not changed here; this only makes the sound follow it.
    if (isMuted)
        AudioSystemExtension::FadeOut(activity.BackgroundAudio(), MUTE_FADE_SECONDS);
    else
        Play(activity);
}

void End(const AbstractActivity& activity)
{
    AudioSystemExtension::FadeOut(activity.BackgroundAudio(), activity.BackgroundAudioFadeDuration());
}

} // namespace Quillby::BackgroundMusic
