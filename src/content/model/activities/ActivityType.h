#pragma once

#include <QObject>

namespace Quillby {

namespace ActivityEnums {
Q_NAMESPACE

/// The mini-games. The values travel to the backend in missed-word records, so they are fixed; 37 is not used.
enum class ActivityType {
    None = 0,
    SlideCrocodileFruitActivity = 1,
    SlideGiraffeRingActivity = 2,
    SlideBirdFruitActivity = 3,
    SlideRhinoBulldozerActivity = 4,
    SlideBirdNestActivity = 5,
    LetterSelectTortoiseFruitActivity = 6,
    WordSelectRhinoFruitActivity = 7,
    WordSelectTortoiseFruitActivity = 8,
    WordSelectMeerkatShoppingActivity = 9,
    WordSelectMeerkatCrossingActivity = 10,
    WordSelectGiraffeBallsActivity = 11,
    WordSelectGiraffeBarActivity = 12,
    WordSelectTortoiseBalloonActivity = 13,
    WordSelectRhinoHatActivity = 14,
    SlideMeerkatDrivingActivity = 15,
    SlideRhinoLoungerActivity = 16,
    WordTumblerCrocPotActivity = 17,
    WordSearchActivity = 18,
    PuzzleMeerkatMatchingActivity = 19,
    KnockoutBirdEggsActivity = 20,
    WordSelectBeeMazeActivity = 21,
    WordSelectAntBranchActivity = 22,
    SlideMultiSelectActivity = 23,
    SlideSnailJigsawActivity = 24,
    SlideLadybirdSeesawActivity = 25,
    SlideSoundSortingActivity = 26,
    ReviewActivity = 27,
    ListenUpActivity = 28,
    UnscrambleActivity = 29,
    SeeAndSpellActivity = 30,
    HearAndSpellActivity = 31,
    WhackItActivity = 32,
    BoardBurstActivity = 33,
    SplitUnscrambleGiraffeNeckActivity = 34,
    SeesawTortoiseTiltActivity = 35,
    RhinoCatchActivity = 36,
    WordSelectFloatingFruitActivity = 38,
};
Q_ENUM_NS(ActivityType)

/// A variant template of the same game.
enum class ActivitySubType { None = 0, Garden = 1, Alley = 2, Flipped = 3, Sequel = 4 };
Q_ENUM_NS(ActivitySubType)

} // namespace ActivityEnums

using ActivityEnums::ActivitySubType;
using ActivityEnums::ActivityType;

/// The address of a game's template in the bundle store: the type's name, then the subtype's unless it is `None`.
QString TemplateKey(ActivityType type, ActivitySubType subType = ActivitySubType::None);

} // namespace Quillby
