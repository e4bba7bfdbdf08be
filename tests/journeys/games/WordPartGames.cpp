/*
 * Pairs four groups of word-part activities with the ways the pupil plays them. The seesaw needs a
 * rule of its own, FirstPart, which is listed without a call like the ready-made ways.
 */
#include "journeys/games/GameJourney.h"
#include "support/pupil/CatchWay.h"
#include "support/pupil/FillWay.h"
#include "support/pupil/JoinWay.h"
#include "support/pupil/PickWay.h"
#include "support/pupil/ReelsWay.h"

namespace Quillby {

namespace {

/// The part that goes before all those on the seesaw.
Way FirstPart()
{
    return PickWay::By([](const Pupil& pupil, const Sight::Thing& choice) {
        QString word = choice.text;
        // The choice goes first and the signs follow in the order Signs() gives them: choice "c"
        // with signs "a" and "t" spells "cat", which must equal the last word heard.
        for (const Sight::Thing& part : Sight::Signs())
            word += part.text;
        return word == pupil.Heard().Last(Hearing::Kind::Word);
    });
}

} // namespace

QUILLBY_GAMES(Choice, {"LetterSelectTortoiseFruitActivity", JoinWay::Blend},
              {"KnockoutBirdEggsActivity", FillWay::Spell}, {"SeesawTortoiseTiltActivity", FirstPart});

QUILLBY_GAMES(SplitWord, {"PuzzleMeerkatMatchingActivity", PickWay::MissingPart},
              {"PuzzleMeerkatMatchingActivityFlipped", PickWay::MissingPart},
              {"BoardBurstActivity", PickWay::MissingPart}, {"BoardBurstActivityFlipped", PickWay::MissingPart},
              {"SplitUnscrambleGiraffeNeckActivity", PickWay::MissingPart},
              {"SplitUnscrambleGiraffeNeckActivityFlipped", PickWay::MissingPart});

QUILLBY_GAMES(Conveyor, {"RhinoCatchActivity", CatchWay::Onset});

QUILLBY_GAMES(Tumbler, {"WordTumblerCrocPotActivity", ReelsWay::Spell},
              {"WordTumblerCrocPotActivitySequel", ReelsWay::Spell});

} // namespace Quillby
