#include "support/pupil/FillWay.h"

namespace Quillby::FillWay {

namespace {

/// The letters that stand before the first open gap; all that stand when pieces are tapped and no gap is open.
QString SpelledSoFar(const Sight::Things& gaps)
{
    QString letters;
    for (const Sight::Thing& sign : Sight::Signs()) {
        if (gaps.isEmpty() || sign.Centre().x() < gaps.first().Centre().x())
            letters += sign.text;
    }
    return letters;
}

} // namespace

Way Spell()
{
    return {[hasAskedForHelp = false](Pupil& pupil) mutable {
        if (pupil.IsClumsy() && !std::exchange(hasAskedForHelp, true))
            pupil.AskForHelp();

        const QString word = pupil.Heard().Last(Hearing::Kind::Word);
        const Sight::Things gaps = Sight::Zones();
        const QString begun = SpelledSoFar(gaps);
        Sight::Things right;
        Sight::Things wrong;
        for (const Sight::Thing& piece : Sight::Choices())
            (word.startsWith(begun + piece.text, Qt::CaseInsensitive) ? right : wrong) << piece;
        if (right.isEmpty())
            pupil.GiveUp("No piece goes on with the word");

        // A word comes back for as long as it is missed, so even a clumsy pupil learns it in the end.
        const bool slips = !wrong.isEmpty() && pupil.Misses().count(word) < 3 && pupil.WantsToSlip();
        if (slips)
            pupil.NoteMiss(word);
        const auto length = [](const Sight::Thing& piece) { return piece.text.size(); };
        const Sight::Thing piece = slips ? wrong.last() : std::ranges::max(right, {}, length);
        if (piece.canDrag)
            pupil.Drag(piece, gaps.first());
        else
            pupil.Tap(piece);
    }};
}

} // namespace Quillby::FillWay
