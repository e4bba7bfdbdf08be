/*
 * Drives a game in turns: Play waits until the game is over or the way says that it is the pupil's
 * turn, then lets the way act through Tap, Drag and AskForHelp. Waits are limited in seconds and
 * turns in number, so a stalled or endless game ends in GiveUp, which throws.
 */
#include "support/pupil/Pupil.h"

#include "engine/base/Errors.h"
#include "engine/base/Format.h"
#include "support/Driver.h"

namespace Quillby {

namespace {

constexpr int MOST_TURNS = 400;
constexpr float PATIENCE_SECONDS = 40;
/// Shorter than the time after which a game repeats its prompt unasked.
constexpr float HELP_SECONDS = 6;
constexpr int FRAMES_A_GLANCE = 6;
constexpr int TAPS_A_BURST = 4;

bool GlanceUntil(const std::function<bool()>& condition, float seconds)
{
    // The condition is tested on frames 6, 12, 18 and so on; && skips it on the others.
    int frame = 0;
    return Driver::StepUntil([&] { return ++frame % FRAMES_A_GLANCE == 0 && condition(); }, seconds);
}

} // namespace

void Pupil::Play(Way way, const std::function<bool()>& isOver, const std::function<void()>& beforeTurn)
{
    if (!way.isMyTurn)
        way.isMyTurn = [](const Pupil& pupil) { return pupil.Heard().IsQuiet() && !Sight::Choices().isEmpty(); };

    for (int turn = 0; turn < MOST_TURNS; ++turn) {
        if (!GlanceUntil([&] { return isOver() || way.isMyTurn(*this); }, PATIENCE_SECONDS))
            GiveUp("The game neither ends nor offers anything to do");
        // Either half of the condition may have ended the wait, so the end is tested again before
        // a turn is taken.
        if (isOver())
            return;
        if (beforeTurn)
            beforeTurn();
        way.takeTurn(*this);
    }
    GiveUp("The game goes on for ever");
}

void Pupil::Tap(const Sight::Thing& thing) const
{
    const Vector2 point = thing.Centre();
    for (int tap = 0; tap < (IsClumsy() ? TAPS_A_BURST : 1); ++tap)
        Driver::Tap(point);
}

void Pupil::Drag(const Sight::Thing& thing, const Sight::Thing& onto)
{
    if (IsClumsy() && !std::exchange(hasFumbled, true)) {
        const Vector2 home = thing.Centre();
        // The piece is first let go 50 units from home, on the side away from the target, and 0.6
        // seconds later must be within 20 units of where it began.
        Driver::Drag(home, home + (home - onto.Centre()).normalized() * 50);
        Driver::Advance(0.6F);
        if (thing.Centre().distanceToPoint(home) > 20)
            GiveUp("A piece that was let go short of its place did not glide home");
    }
    Driver::Drag(thing.Centre(), onto.Centre());
}

void Pupil::AskForHelp()
{
    const QString prompt = hearing.Last();
    const qsizetype heardBefore = hearing.All().size();
    Driver::Tap(Driver::Find("HelpButton"));
    // Waiting for new speech comes first: the game may be quiet when help is pressed, and the
    // second wait would then end before help had spoken.
    if (!GlanceUntil([&] { return hearing.All().size() > heardBefore; }, HELP_SECONDS))
        GiveUp("Help says nothing");
    if (!GlanceUntil([&] { return hearing.IsQuiet(); }, PATIENCE_SECONDS) || hearing.Last() != prompt)
        GiveUp("Help does not repeat \"" + prompt + '"');
}

void Pupil::GiveUp(const QString& why) const
{
    Driver::Screenshot("stuck");
    QStringList lately;
    for (const Hearing::Speech& speech : hearing.All().last(std::min<qsizetype>(hearing.All().size(), 6)))
        lately << speech.text;
    throw Exception(Format("{0}. Heard: {1}. Choices: {2}. Signs: {3}. Open zones: {4}.", why, lately.join(", "),
                           Sight::Describe(Sight::Choices()), Sight::Describe(Sight::Signs()), Sight::Zones().size()));
}

} // namespace Quillby
