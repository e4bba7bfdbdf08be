#pragma once

#include "support/pupil/Hearing.h"
#include "support/pupil/Sight.h"

namespace Quillby {

class Pupil;

/// A way of playing: what the pupil does when it is its turn. Each lives in a small file of its own.
struct Way {
    /// Gives one answer, right or, when the pupil wants to slip, wrong. A lambda may keep what it must remember.
    std::function<void(Pupil&)> takeTurn;
    /// Unless given: when nothing is being said and something can be touched.
    std::function<bool(const Pupil&)> isMyTurn;
};

/// Plays a game as a child does. It knows only what it sees and hears, and acts only by pointer and keys, so it is
/// stuck whenever sound, picture and answer disagree.
class Pupil {
public:
    /// A clumsy pupil gets some answers wrong, taps in bursts, drops things short and asks for help.
    enum class Manner { Perfect, Clumsy };

    explicit Pupil(Manner manner) : manner(manner) {}

    /// Takes turns until `isOver`, calling `beforeTurn` before each. Throws when it is stuck.
    void Play(Way way, const std::function<bool()>& isOver, const std::function<void()>& beforeTurn = {});

    // For the ways

    const Hearing& Heard() const { return hearing; }
    bool IsClumsy() const { return manner == Manner::Clumsy; }
    /// Ask once for each answer that could be got wrong. True for a clumsy pupil's first, fourth, seventh...
    bool WantsToSlip() { return IsClumsy() && chances++ % 3 == 0; }
    /// Call with each slip: the word that the game should record. Empty stands for the first that the game teaches.
    void NoteMiss(const QString& word) { misses << word; }

    void Tap(const Sight::Thing& thing) const;
    void Drag(const Sight::Thing& thing, const Sight::Thing& onto);
    /// Presses the help button, and is stuck unless the last word or sound is then said again.
    void AskForHelp();
    /// Throws, saying what was heard and seen.
    [[noreturn]] void GiveUp(const QString& why) const;

    // For the test

    const QStringList& Misses() const { return misses; }

private:
    Manner manner;
    Hearing hearing;
    QStringList misses;
    int chances = 0;
    bool hasFumbled = false;
};

} // namespace Quillby
