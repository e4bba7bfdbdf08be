#pragma once

// What is measured. Each scenario has a process of its own, with an engine but no scene yet, on the data of a learner
// who has finished everything.

namespace Quillby::Scenarios {

/// Holds Meter::WallMilliseconds() as it was just before the process was started.
inline constexpr auto LAUNCHED_AT = "QUILLBY_BENCH_LAUNCHED_AT";

// In real time

/// From launch to the first screen.
void Start();
/// The sign-in form, left alone.
void Still();
/// Each screen that a child may leave open, left alone.
void Rest();

// On the manual clock

/// Opens each course's map and swipes through it.
void Maps();
/// Opens one item of every game from the map, plays a little and returns.
void Games();
/// Opens and leaves items of every kind.
void Marathon();

} // namespace Quillby::Scenarios
