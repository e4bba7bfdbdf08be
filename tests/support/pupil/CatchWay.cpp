/*
 * Plays a turn by waiting for a rider that completes the last spoken word, or on a slip for one
 * that does not, and tapping it.
 */
#include "support/pupil/CatchWay.h"

#include "support/Driver.h"

namespace Quillby::CatchWay {

Way Onset()
{
    return {[hasAskedForHelp = false](Pupil& pupil) mutable {
        if (pupil.IsClumsy() && !std::exchange(hasAskedForHelp, true))
            pupil.AskForHelp();

        const QString word = pupil.Heard().Last(Hearing::Kind::Word);
        const bool slips = pupil.WantsToSlip();
        const auto isWanted = [&](const Sight::Thing& rider) {
            // For the word "cat" and a sign "at", the rider "c" is the right one.
            const auto completes = [&](const Sight::Thing& sign) { return rider.text + sign.text == word; };
            return std::ranges::any_of(Sight::Signs(), completes) != slips;
        };
        if (!Driver::StepUntil([&] { return std::ranges::any_of(Sight::Choices(), isWanted); }, 12))
            pupil.GiveUp("What is wanted never rides by");
        if (slips)
            pupil.NoteMiss(word);
        // Named because the iterator from find_if points into this list.
        const Sight::Things riders = Sight::Choices();
        pupil.Tap(*std::ranges::find_if(riders, isWanted));
    }};
}

} // namespace Quillby::CatchWay
