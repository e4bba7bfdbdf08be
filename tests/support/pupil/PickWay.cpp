/*
 * Turns a rule about choices into a way to play: a turn sorts what can be touched into right and
 * wrong, then taps its pick or drags it to the one open zone. Spoken and MissingPart supply rules
 * built on what was last heard.
 */
#include "support/pupil/PickWay.h"

namespace Quillby::PickWay {

Way By(Rule isRight, std::optional<QString> missed)
{
    return {[=, hasAskedForHelp = false](Pupil& pupil) mutable {
        if (pupil.IsClumsy() && !std::exchange(hasAskedForHelp, true))
            pupil.AskForHelp();

        Sight::Things right;
        Sight::Things wrong;
        for (const Sight::Thing& choice : Sight::Choices())
            (isRight(pupil, choice) ? right : wrong) << choice;
        if (right.isEmpty())
            pupil.GiveUp("None of the choices is right");

        // With no wrong choice WantsToSlip is not asked, so no chance is used up on a turn that
        // cannot be got wrong.
        const bool slips = !wrong.isEmpty() && pupil.WantsToSlip();
        if (slips)
            pupil.NoteMiss(missed.value_or(pupil.Heard().Last()));
        const Sight::Thing& choice = slips ? wrong.last() : right.first();
        if (!choice.canDrag)
            return pupil.Tap(choice);

        const Sight::Things zones = Sight::Zones();
        if (zones.size() != 1)
            pupil.GiveUp("There is no one place to drop it");
        pupil.Drag(choice, zones.first());
    }};
}

Way Spoken()
{
    return By([](const Pupil& pupil, const Sight::Thing& choice) { return choice.Shows(pupil.Heard().Last()); });
}

Way MissingPart()
{
    return By([](const Pupil& pupil, const Sight::Thing& choice) {
        const QString word = pupil.Heard().Last(Hearing::Kind::Word);
        const Sight::Things gaps = Sight::Zones();
        return std::ranges::any_of(Sight::Signs(), [&](const Sight::Thing& shown) {
            const bool fitsBefore = choice.text + shown.text == word;
            const bool fitsAfter = shown.text + choice.text == word;
            if (gaps.isEmpty())
                return fitsBefore || fitsAfter;
            // For "cat" with "at" shown to the right of the gap, "c" fits before it.
            return gaps.first().Centre().x() < shown.Centre().x() ? fitsBefore : fitsAfter;
        });
    });
}

} // namespace Quillby::PickWay
