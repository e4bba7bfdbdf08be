/*
 * Lists four alphabet games, each with the way the pupil plays it, which creates a perfect and a
 * clumsy journey for each.
 */
#include "journeys/games/GameJourney.h"
#include "support/pupil/AlphabetWay.h"
#include "support/pupil/JoinWay.h"

namespace Quillby {

QUILLBY_GAMES(Alphabet, {"SlideMultiSelectActivity", AlphabetWay::HuntSound},
              {"SlideSnailJigsawActivity", JoinWay::Blend}, {"SlideLadybirdSeesawActivity", AlphabetWay::MatchLetter},
              {"SlideSoundSortingActivity", AlphabetWay::SortBySound});

} // namespace Quillby
