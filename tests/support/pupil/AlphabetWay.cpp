/*
 * Each function builds a Way whose takeTurn plays one turn from what the pupil last heard and what
 * is on the board. The first two hand PickWay a test for the right choice, SortBySound drags the
 * picture itself, and Review passes each turn to one of the others.
 */
#include "support/pupil/AlphabetWay.h"

#include "support/pupil/JoinWay.h"
#include "support/pupil/PickWay.h"

namespace Quillby::AlphabetWay {

Way HuntSound()
{
    const auto hasSound = [](const Pupil& pupil, const Sight::Thing& choice) {
        return choice.picture.contains(pupil.Heard().Last(Hearing::Kind::Sound));
    };
    return PickWay::By(hasSound, QString{});
}

Way MatchLetter()
{
    return PickWay::By([](const Pupil& pupil, const Sight::Thing& choice) {
        const auto isTwin = [&](const Sight::Thing& sign) { return sign.Shows(choice.text); };
        return choice.Shows(pupil.Heard().Last()) && std::ranges::any_of(Sight::Signs(), isTwin);
    });
}

Way SortBySound()
{
    // The flag lives in the closure, so a clumsy pupil asks for help once per Way, on its first
    // turn.
    return {[hasAskedForHelp = false](Pupil& pupil) mutable {
        if (pupil.IsClumsy() && !std::exchange(hasAskedForHelp, true))
            pupil.AskForHelp();

        const Sight::Thing picture = Sight::Choices().first();
        if (!picture.Shows(pupil.Heard().Last()))
            pupil.GiveUp("The picture is not of the word that was said");

        const bool slips = pupil.WantsToSlip();
        if (slips)
            pupil.NoteMiss({});
        for (const Sight::Thing& place : Sight::Zones()) {
            // A slip inverts the test: with places "a" and "b", the picture "apple" goes to "a",
            // or to "b" on a slip.
            if (picture.picture.startsWith(place.text) != slips)
                return pupil.Drag(picture, place);
        }
        pupil.GiveUp("The letters do not tell where the picture belongs");
    }};
}

Way Review()
{
    return {[hunt = HuntSound(), sort = SortBySound(), join = JoinWay::Blend(), match = MatchLetter()](Pupil& pupil) {
        const qsizetype places = Sight::Zones().size();
        // One place with a single choice means joining; with several choices it means matching.
        const Way& way = places == 0 ? hunt : places == 2 ? sort : Sight::Choices().size() == 1 ? join : match;
        way.takeTurn(pupil);
    }};
}

} // namespace Quillby::AlphabetWay
