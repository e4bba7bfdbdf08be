#include "support/pupil/ReelsWay.h"

#include "support/Driver.h"

namespace Quillby::ReelsWay {

namespace {

/// More than any reel holds.
constexpr int FULL_TURN = 8;
constexpr float ROLL_SECONDS = 0.3F;

QString InWindowOf(const Sight::Thing& reel)
{
    const auto distance = [&](const Sight::Thing& sign) { return sign.Centre().distanceToPoint(reel.Centre()); };
    return std::ranges::min(Sight::Signs(), {}, distance).text;
}

/// The first reel that does not go on with the word; their number when they spell it.
int FirstMisfit(const Sight::Things& reels, const QString& word)
{
    QString spelled;
    for (int i = 0; i < reels.size(); ++i) {
        spelled += InWindowOf(reels[i]);
        if (i + 1 < reels.size() ? !word.startsWith(spelled) : word != spelled)
            return i;
    }
    return static_cast<int>(reels.size());
}

} // namespace

Way Spell()
{
    return {[hasAskedForHelp = false, turns = 0](Pupil& pupil) mutable {
        if (pupil.IsClumsy() && !std::exchange(hasAskedForHelp, true))
            pupil.AskForHelp();

        const Sight::Things reels = Sight::Choices();
        int index = FirstMisfit(reels, pupil.Heard().Last().toLower());
        if (index == reels.size()) {
            turns = 0;
            if (!Driver::StepUntil([] { return Sight::Choices().isEmpty(); }, 2))
                pupil.GiveUp("The reels spell the word, but it is not accepted");
            return;
        }
        // An earlier reel may have only seemed to fit: "s" where "sh" is needed.
        if (++turns % (2 * FULL_TURN) == 0 && index > 0)
            index = turns / (2 * FULL_TURN) % index;

        const Vector2 centre = reels[index].Centre();
        if (pupil.IsClumsy())
            Driver::Drag(centre, centre - Vector2{0, 90});
        else
            Driver::Tap(centre);
        Driver::Advance(ROLL_SECONDS);
    }};
}

} // namespace Quillby::ReelsWay
