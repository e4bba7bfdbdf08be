#pragma once

// The games' music, and the stored user's choice to mute it.

namespace Quillby {

class AbstractActivity;

namespace BackgroundMusic {

/// The choice lives on the stored user, so without one there is no music and nothing to choose.
bool CanBeChosen();
bool IsWanted();
/// Flips the choice on the stored user and in the device's preferences, and yields whether music is now muted.
bool ToggleMuted();

/// These do nothing for a game without music.
void Play(const AbstractActivity& activity);
void SetMuted(const AbstractActivity& activity, bool isMuted);
/// Fades it out at the game's own pace.
void End(const AbstractActivity& activity);

} // namespace BackgroundMusic

} // namespace Quillby
