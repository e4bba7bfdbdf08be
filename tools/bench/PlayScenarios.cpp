/*
 * Plays maps and games through simulated touches and records what they cost. Maps and Games time
 * openings and drawn frames, while Marathon measures the memory that stays behind after many
 * visits. All work through a Session, in which an item is downloaded, opened and left, in that
 * order. The turns rely on what Sight finds on the screen, not on knowledge of a game's rules.
 */
#include "Meter.h"
#include "Scenarios.h"
#include "Session.h"
#include "engine/base/Format.h"
#include "support/Driver.h"
#include "support/pupil/Sight.h"

namespace Quillby::Scenarios {
namespace {

constexpr int SWIPES = 4;
constexpr int TURNS = 4;
constexpr float TURN_SECONDS = 0.7F;
constexpr float LONGEST_INTRODUCTION = 15;
constexpr size_t MARATHON_ITEMS = 200;

/// A game goes by its template, anything else by its kind.
QString KindOf(const Session::Item& item)
{
    const auto game = std::dynamic_pointer_cast<ActivityDefinition>(item);
    return game ? game->TemplateKey() : QString::number(static_cast<int>(item->ContentType()));
}

// Keeps the first item of each kind, in the order of the session's items.
ContentList OneOfEachKind()
{
    ContentList chosen;
    QStringList kinds;
    for (const Session::Item& item : Session::Items()) {
        if (!kinds.contains(KindOf(item))) {
            kinds << KindOf(item);
            chosen.push_back(item);
        }
    }
    return chosen;
}

void WaitOutIntroduction()
{
    // Gives up after 22 steps of 0.7 seconds, the first total past 15, so a game that never offers
    // a choice cannot hang the run.
    for (float waited = 0; waited < LONGEST_INTRODUCTION && Sight::Choices().isEmpty(); waited += TURN_SECONDS)
        Driver::Advance(TURN_SECONDS);
}

/// Tries the choices in turn, so that both right and wrong answers are given whatever the game.
void TakeTurn(int turn)
{
    const Sight::Things choices = Sight::Choices();
    const Sight::Things zones = Sight::Zones();
    if (!choices.isEmpty()) {
        // The choices are read afresh each turn, and the remainder keeps the index in range: with
        // three of them, turns 0 to 3 try 0, 1, 2 and 0.
        const Sight::Thing& choice = choices[turn % choices.size()];
        if (choice.canDrag && !zones.isEmpty())
            Driver::Drag(choice.Centre(), zones.first().Centre());
        else
            Driver::Tap(choice.Centre());
    }
    Driver::Advance(TURN_SECONDS);
}

void Visit(Session& session, const Session::Item& item)
{
    session.Download(item);
    session.Open(item);
    session.WithoutDrawing([&] {
        if (item->ContentType() == ContentType::Activity)
            WaitOutIntroduction();
        for (int turn = 0; turn < TURNS; ++turn)
            TakeTurn(turn);
    });
    Driver::Step();
    session.Leave();
}

} // namespace

void Maps()
{
    Session session;
    for (const auto& course : Session::CoursesWithMaps()) {
        Meter::Record("map", session.OpenMap(course), course->name + ", first opening");
        Driver::Advance(1);
        session.RecordFrames("frame-map", course->name, [] {
            for (int swipe = 0; swipe < 2 * SWIPES; ++swipe) {
                // The first four swipes go from left to right, the other four back.
                const Vector2 from(swipe < SWIPES ? -400 : 400, -300);
                Driver::Drag(from, {-from.x(), from.y()}, 20);
                Driver::Advance(0.5F);
            }
        });
        Driver::Screenshot(course->name);
        // Opened a second time, so that the label sets a repeated opening apart from the first.
        Meter::Record("map", session.OpenMap(course), course->name);
    }
}

void Games()
{
    const QString only = qEnvironmentVariable("QUILLBY_BENCH_GAME");
    Session session;
    session.OpenMap(Session::CoursesWithMaps().at(1));
    for (const Session::Item& item : OneOfEachKind()) {
        const QString game = KindOf(item);
        // An unset variable is an empty string, which every name contains, so all games run.
        if (item->ContentType() != ContentType::Activity || !game.contains(only))
            continue;
        session.Download(item);
        Meter::Record("tap", session.Open(item), game);
        session.RecordFrames("frame-game", game, [] {
            WaitOutIntroduction();
            for (int turn = 0; turn < TURNS; ++turn)
                TakeTurn(turn);
        });
        Meter::Record("memory-game", Meter::ResidentMebibytes(), game);
        Driver::Screenshot(game);
        Meter::Record("map", session.Leave(), "after " + game);
    }
}

void Marathon()
{
    Session session;
    session.OpenMap(Session::CoursesWithMaps().at(1));
    // What is loaded once and kept, such as the video decoder, is not growth.
    for (const Session::Item& item : OneOfEachKind())
        Visit(session, item);

    // Taken after one visit to each kind.
    const double before = Meter::ResidentMebibytes();
    const ContentList items = Session::Items();
    // Spreads the visits evenly over the list: of 1000 items it takes every fifth, and of 50 it
    // visits each four times in a row. Multiplying first matters, as index / 200 alone would
    // always be 0.
    for (size_t index = 0; index < MARATHON_ITEMS; ++index)
        Visit(session, items[index * items.size() / MARATHON_ITEMS]);
    Meter::Record("growth", Meter::ResidentMebibytes() - before, Format("from {:.0f} MiB", before));
}

} // namespace Quillby::Scenarios
