/*
 * Pairs seven slide activities with the way the pupil plays each: six by JoinWay::Blend, and
 * SlideRhinoLoungerActivity by PickWay::Spoken.
 */
#include "journeys/games/GameJourney.h"
#include "support/pupil/JoinWay.h"
#include "support/pupil/PickWay.h"

namespace Quillby {

QUILLBY_GAMES(Slide, {"SlideCrocodileFruitActivity", JoinWay::Blend}, {"SlideGiraffeRingActivity", JoinWay::Blend},
              {"SlideBirdFruitActivity", JoinWay::Blend}, {"SlideRhinoBulldozerActivity", JoinWay::Blend},
              {"SlideBirdNestActivity", JoinWay::Blend}, {"SlideMeerkatDrivingActivity", JoinWay::Blend},
              {"SlideRhinoLoungerActivity", PickWay::Spoken});

} // namespace Quillby
