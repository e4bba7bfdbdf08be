/*
 * Pairs the spelling activities with the ways the pupil plays them. The Garden and Alley forms of
 * an activity share one way, so a change to one entry of such a pair normally belongs in both.
 */
#include "journeys/games/GameJourney.h"
#include "support/pupil/FillWay.h"
#include "support/pupil/PickWay.h"
#include "support/pupil/SpellingWay.h"

namespace Quillby {

QUILLBY_GAMES(Spelling, {"UnscrambleActivityGarden", FillWay::Spell}, {"UnscrambleActivityAlley", FillWay::Spell},
              {"SeeAndSpellActivityGarden", SpellingWay::TypeSeen}, {"SeeAndSpellActivityAlley", SpellingWay::TypeSeen},
              {"HearAndSpellActivityGarden", SpellingWay::TypeHeard},
              {"HearAndSpellActivityAlley", SpellingWay::TypeHeard}, {"WhackItActivityGarden", PickWay::Spoken},
              {"WhackItActivityAlley", PickWay::Spoken}, {"ListenUpActivityGarden", SpellingWay::Sort},
              {"ListenUpActivityAlley", SpellingWay::Sort}, {"WordSearchActivity", SpellingWay::Search});

} // namespace Quillby
