/*
 * Gives clip events a method to call on each character. A ClipEvent names a method and passes a
 * sound name, and the method hands that name to PlayAudio of the base class, which looks it up
 * among the sounds declared on that same player. The method name therefore only has to match the
 * clip, while the argument alone decides what is heard. Only the ant biker puts a condition in
 * between.
 */
#pragma once

// The clip events that each character can sound. Every one plays the sound named by the event's argument.

#include "activities/glue/AnimationAudioPlayer.h"

namespace Quillby {

/// Can be muted, for while the biker is off the screen.
class AntBikerAudioPlayer : public AnimationAudioPlayer {
    Q_OBJECT
    QML_ELEMENT

public:
    // Affects events from now on. A sound that was skipped while muted is not made up for.
    Q_INVOKABLE void EnableAnimationAudio() { isEnabled = true; }
    // Stops nothing that is already playing, since it only makes later events do nothing.
    Q_INVOKABLE void DisableAnimationAudio() { isEnabled = false; }

    // The single gate for this character: a new event method must go through here, because a
    // direct call to PlayAudio would sound even while muted.
    Q_INVOKABLE void PlayIfEnabled(const QString& sound)
    {
        if (isEnabled)
            PlayAudio(sound);
    }
    Q_INVOKABLE void FruitThrow(const QString& sound) { PlayIfEnabled(sound); }
    Q_INVOKABLE void DropCards(const QString& sound) { PlayIfEnabled(sound); }
    Q_INVOKABLE void EngineFail(const QString& sound) { PlayIfEnabled(sound); }
    Q_INVOKABLE void Rev(const QString& sound) { PlayIfEnabled(sound); }
    Q_INVOKABLE void Skid(const QString& sound) { PlayIfEnabled(sound); }

private:
    // Starts true, so a scene that never mutes the biker needs no call to EnableAnimationAudio.
    bool isEnabled = true;
};

// Holds no state of its own. Both events leave the fade time of PlayAudio at its default of 0, so
// the sound starts without a fade.
class BeeAudioPlayer : public AnimationAudioPlayer {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void Angrybuzz(const QString& sound) { PlayAudio(sound); }
    Q_INVOKABLE void Thud(const QString& sound) { PlayAudio(sound); }
};

// The event does not pick the sound: Splat and Fall with the same argument play the same one.
// Separate names keep the clips readable.
class BirdAudioPlayer : public AnimationAudioPlayer {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void Alarm(const QString& sound) { PlayAudio(sound); }
    Q_INVOKABLE void Splat(const QString& sound) { PlayAudio(sound); }
    Q_INVOKABLE void Fall(const QString& sound) { PlayAudio(sound); }
    Q_INVOKABLE void Wiggle(const QString& sound) { PlayAudio(sound); }
    Q_INVOKABLE void Bounce(const QString& sound) { PlayAudio(sound); }
    Q_INVOKABLE void FruitThrow(const QString& sound) { PlayAudio(sound); }
    Q_INVOKABLE void Hatch(const QString& sound) { PlayAudio(sound); }
};

// Some events are named after other characters, yet their sounds are looked up here too. What
// RhinoWalk names must be listed on the crocodile's player, not on the rhino's.
class CrocodileAudioPlayer : public AnimationAudioPlayer {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void Slide(const QString& sound) { PlayAudio(sound); }
    Q_INVOKABLE void SnapSplash(const QString& sound) { PlayAudio(sound); }
    Q_INVOKABLE void MeerkatBounce(const QString& sound) { PlayAudio(sound); }
    Q_INVOKABLE void Splash(const QString& sound) { PlayAudio(sound); }
    Q_INVOKABLE void RhinoWalk(const QString& sound) { PlayAudio(sound); }
    Q_INVOKABLE void Slurp(const QString& sound) { PlayAudio(sound); }
    Q_INVOKABLE void DropCards(const QString& sound) { PlayAudio(sound); }
};

// Bounce and BounceOne do the same, but a clip reaches its method by name, so neither can be
// dropped while a clip still uses it.
class GiraffeAudioPlayer : public AnimationAudioPlayer {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void Deflate(const QString& sound) { PlayAudio(sound); }
    Q_INVOKABLE void Bounce(const QString& sound) { PlayAudio(sound); }
    Q_INVOKABLE void BounceOne(const QString& sound) { PlayAudio(sound); }
    Q_INVOKABLE void Pop(const QString& sound) { PlayAudio(sound); }
    Q_INVOKABLE void Chew(const QString& sound) { PlayAudio(sound); }
    Q_INVOKABLE void Brainfreeze(const QString& sound) { PlayAudio(sound); }
};

// FruitThrow also exists on the ant biker, the bird and the rhino. Each is a separate method, so a
// change to one leaves the others as they are.
class IcecreamAudioPlayer : public AnimationAudioPlayer {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void FruitSplat(const QString& sound) { PlayAudio(sound); }
    Q_INVOKABLE void FruitThrow(const QString& sound) { PlayAudio(sound); }
    Q_INVOKABLE void Slurp(const QString& sound) { PlayAudio(sound); }
    Q_INVOKABLE void Wobble(const QString& sound) { PlayAudio(sound); }
};

// The base remembers just the last sound started. After a Jump and then a Thud, it is the thud's
// sound that gets stopped when the player is destroyed.
class LadybirdAudioPlayer : public AnimationAudioPlayer {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void Brainfreeze(const QString& sound) { PlayAudio(sound); }
    Q_INVOKABLE void Jump(const QString& sound) { PlayAudio(sound); }
    Q_INVOKABLE void Thud(const QString& sound) { PlayAudio(sound); }
};

// An argument that matches no listed sound makes the event silent and reports nothing, so a
// misspelt name shows up only as a missing sound.
class MeerkatAudioPlayer : public AnimationAudioPlayer {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void Bounce(const QString& sound) { PlayAudio(sound); }
    Q_INVOKABLE void Thud(const QString& sound) { PlayAudio(sound); }
    Q_INVOKABLE void Train(const QString& sound) { PlayAudio(sound); }
    Q_INVOKABLE void Whistle(const QString& sound) { PlayAudio(sound); }
    Q_INVOKABLE void Kaching(const QString& sound) { PlayAudio(sound); }
    Q_INVOKABLE void MeerkatBounce(const QString& sound) { PlayAudio(sound); }
    Q_INVOKABLE void Alarm(const QString& sound) { PlayAudio(sound); }
    Q_INVOKABLE void DropCards(const QString& sound) { PlayAudio(sound); }
    Q_INVOKABLE void MeerkatToilet(const QString& sound) { PlayAudio(sound); }
};

// For example, an event with method "Chew" and argument "munch" calls Chew("munch"), which finds
// the AnimationSound named "munch" and plays its audioConfig. ResetOne and ResetTwo take the same
// path and reset nothing here.
class RhinoAudioPlayer : public AnimationAudioPlayer {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void Kick(const QString& sound) { PlayAudio(sound); }
    Q_INVOKABLE void Splat(const QString& sound) { PlayAudio(sound); }
    Q_INVOKABLE void FruitThrow(const QString& sound) { PlayAudio(sound); }
    Q_INVOKABLE void FruitSplat(const QString& sound) { PlayAudio(sound); }
    Q_INVOKABLE void Eating(const QString& sound) { PlayAudio(sound); }
    Q_INVOKABLE void Burp(const QString& sound) { PlayAudio(sound); }
    Q_INVOKABLE void Spit(const QString& sound) { PlayAudio(sound); }
    Q_INVOKABLE void FallingMeerkat(const QString& sound) { PlayAudio(sound); }
    Q_INVOKABLE void WalkingMeerkat(const QString& sound) { PlayAudio(sound); }
    Q_INVOKABLE void MeerkatBounce(const QString& sound) { PlayAudio(sound); }
    Q_INVOKABLE void Drop(const QString& sound) { PlayAudio(sound); }
    Q_INVOKABLE void WalkOff(const QString& sound) { PlayAudio(sound); }
    Q_INVOKABLE void ResetOne(const QString& sound) { PlayAudio(sound); }
    Q_INVOKABLE void ResetTwo(const QString& sound) { PlayAudio(sound); }
    Q_INVOKABLE void Jump(const QString& sound) { PlayAudio(sound); }
    Q_INVOKABLE void Chew(const QString& sound) { PlayAudio(sound); }
    Q_INVOKABLE void RhinoWalk(const QString& sound) { PlayAudio(sound); }
    Q_INVOKABLE void Splash(const QString& sound) { PlayAudio(sound); }
};

// Reset2 is spelt with a digit here and on the spider, but as ResetTwo on the rhino and the
// tortoise. A clip's event must use the spelling of the player it calls.
class SnailAudioPlayer : public AnimationAudioPlayer {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void Wiggle(const QString& sound) { PlayAudio(sound); }
    Q_INVOKABLE void Reset2(const QString& sound) { PlayAudio(sound); }
};

// Reset2 clears nothing: like Brainfreeze, it only starts a sound.
class SpiderAudioPlayer : public AnimationAudioPlayer {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void Brainfreeze(const QString& sound) { PlayAudio(sound); }
    Q_INVOKABLE void Reset2(const QString& sound) { PlayAudio(sound); }
};

// Needed even for a single event, because the base class is anonymous in QML and cannot be created
// there by itself.
class SunflowerAudioPlayer : public AnimationAudioPlayer {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void Poof(const QString& sound) { PlayAudio(sound); }
};

// Has no mute, unlike the ant biker, so each event that a clip fires here goes straight to
// PlayAudio.
class TortoiseAudioPlayer : public AnimationAudioPlayer {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void Bounce(const QString& sound) { PlayAudio(sound); }
    Q_INVOKABLE void Pop(const QString& sound) { PlayAudio(sound); }
    Q_INVOKABLE void Wobble(const QString& sound) { PlayAudio(sound); }
    Q_INVOKABLE void Crash(const QString& sound) { PlayAudio(sound); }
    Q_INVOKABLE void Fart(const QString& sound) { PlayAudio(sound); }
    Q_INVOKABLE void FallingFruit(const QString& sound) { PlayAudio(sound); }
    Q_INVOKABLE void ResetOne(const QString& sound) { PlayAudio(sound); }
    Q_INVOKABLE void ResetTwo(const QString& sound) { PlayAudio(sound); }
    Q_INVOKABLE void KickFruit(const QString& sound) { PlayAudio(sound); }
};

} // namespace Quillby
