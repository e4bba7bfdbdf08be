#include "journeys/games/GameJourney.h"
#include "support/pupil/PickWay.h"

namespace Quillby {

QUILLBY_GAMES(WordSelect, {"WordSelectRhinoFruitActivity", PickWay::Spoken});

} // namespace Quillby
