/*
 * Pairs the word-select activities with the way the pupil answers them. Ten go by the spoken word
 * through PickWay::Spoken; WordSelectMeerkatCrossingActivity alone is answered by the part that is
 * missing, through PickWay::MissingPart.
 */
#include "journeys/games/GameJourney.h"
#include "support/pupil/PickWay.h"

namespace Quillby {

QUILLBY_GAMES(WordSelect, {"WordSelectRhinoFruitActivity", PickWay::Spoken},
              {"WordSelectTortoiseFruitActivity", PickWay::Spoken},
              {"WordSelectMeerkatShoppingActivity", PickWay::Spoken},
              {"WordSelectGiraffeBallsActivity", PickWay::Spoken}, {"WordSelectGiraffeBarActivity", PickWay::Spoken},
              {"WordSelectTortoiseBalloonActivity", PickWay::Spoken}, {"WordSelectRhinoHatActivity", PickWay::Spoken},
              {"WordSelectBeeMazeActivity", PickWay::Spoken}, {"WordSelectAntBranchActivity", PickWay::Spoken},
              {"WordSelectFloatingFruitActivity", PickWay::Spoken},
              {"WordSelectMeerkatCrossingActivity", PickWay::MissingPart});

} // namespace Quillby
