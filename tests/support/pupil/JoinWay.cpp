/*
 * Plays a turn by tapping the piece or dragging it to the only gap, then waits for a word to be
 * spoken and checks that the letters in the piece's line spell it. Whatever does not fit ends in
 * GiveUp with a reason.
 */
#include "support/pupil/JoinWay.h"

#include "support/Driver.h"

namespace Quillby::JoinWay {

namespace {

constexpr float LINE_HEIGHT = 60;
constexpr float BLEND_SECONDS = 10;

/// The letters that stand in a line with the piece, from left to right.
QString ReadLine(const Sight::Thing& piece)
{
    // Nothing is sorted here, so the reading order is that of Sight::Signs().
    QString line;
    for (const Sight::Thing& sign : Sight::Signs()) {
        // Centres at heights 200 and 240 share a line; 200 and 260 do not.
        if (std::abs(sign.Centre().y() - piece.Centre().y()) < LINE_HEIGHT)
            line += sign.text;
    }
    return line;
}

/// A prompt that is all sentences has no last word for Pupil::AskForHelp to compare.
void ExpectHelp(const Pupil& pupil)
{
    // Counted before the tap, so that speech which starts at once is noticed.
    const qsizetype heardBefore = pupil.Heard().All().size();
    Driver::Tap(Driver::Find("HelpButton"));
    if (!Driver::StepUntil([&] { return pupil.Heard().All().size() > heardBefore && pupil.Heard().IsQuiet(); }, 12))
        pupil.GiveUp("Help says nothing");
}

} // namespace

Way Blend()
{
    return {[hasAskedForHelp = false](Pupil& pupil) mutable {
        if (pupil.IsClumsy() && !std::exchange(hasAskedForHelp, true))
            ExpectHelp(pupil);

        const Sight::Things pieces = Sight::Choices();
        const Sight::Things gaps = Sight::Zones();
        // Clumsiness changes which piece is taken, not whether the turn succeeds: no slip is
        // played here.
        const Sight::Thing& piece = pupil.IsClumsy() ? pieces.last() : pieces.first();
        const qsizetype heardBefore = pupil.Heard().All().size();
        if (!piece.canDrag)
            pupil.Tap(piece);
        else if (gaps.size() == 1)
            pupil.Drag(piece, gaps.first());
        else
            pupil.GiveUp("There is no one place to drop it");

        const auto hasHeardWord = [&] {
            const auto& heard = pupil.Heard().All();
            // The count rules out a word from before the move, and the kind lets sounds pass until
            // the word itself comes.
            return heard.size() > heardBefore && heard.last().kind == Hearing::Kind::Word;
        };
        if (!Driver::StepUntil(hasHeardWord, BLEND_SECONDS))
            pupil.GiveUp("The joined word is not said");
        if (const QString line = ReadLine(piece); line.compare(pupil.Heard().Last(), Qt::CaseInsensitive) != 0)
            pupil.GiveUp("The pieces spell \"" + line + "\", which is not what was said");
    }};
}

} // namespace Quillby::JoinWay
