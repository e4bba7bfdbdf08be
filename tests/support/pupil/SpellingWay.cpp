/*
 * Supplies ways to play games about written words. Type serves both typing games, which differ in
 * whether the word is seen or heard; Sort hands a rule to PickWay; Search works out the grid from
 * the positions of its letters. The lambdas hold the turn count or the found words, so this state
 * lasts from one turn to the next.
 */
#include "support/pupil/SpellingWay.h"

#include "support/Driver.h"
#include "support/pupil/PickWay.h"

#include <QRegularExpression>

namespace Quillby::SpellingWay {

namespace {

void TypeOnScreen(Pupil& pupil, const QString& text)
{
    const Sight::Things keys = Sight::Choices();
    const auto press = [&](const QString& label) {
        const auto key = std::ranges::find(keys, label, &Sight::Thing::text);
        if (key == keys.end())
            pupil.GiveUp("There is no key for " + label);
        Driver::Tap(key->Centre());
    };

    // A stray letter is typed and deleted first, so a word such as "cat" comes out right only if
    // the delete key works.
    press("x");
    Driver::Tap(Driver::Find("DeleteKey"));
    for (const QChar letter : text)
        press(letter);
    pupil.Tap({.object = Driver::Find("DoneKey")});
}

Way Type(const std::function<QString(const Pupil&)>& wordAskedFor)
{
    return {[=, turn = 0](Pupil& pupil) mutable {
        if (pupil.IsClumsy() && turn == 0)
            pupil.AskForHelp();

        QString text = wordAskedFor(pupil);
        if (pupil.WantsToSlip()) {
            // The whole word is noted before its last letter is cut off: for "cat" the miss is
            // "cat", but "ca" is typed.
            pupil.NoteMiss(text);
            text.chop(1);
        }
        if (turn++ % 2 == 0)
            return TypeOnScreen(pupil, text);
        Driver::Type(text.toUpper());
        Driver::PressKey(Qt::Key_Return);
    }};
}

/// The letter that is drawn at a place.
QString LetterAt(const Sight::Things& cells, Vector2 place)
{
    const auto isThere = [&](const Sight::Thing& cell) { return cell.Centre().distanceToPoint(place) < 10; };
    const auto found = std::ranges::find_if(cells, isThere);
    return found == cells.end() ? QString{} : found->text;
}

/// Where a word begins and ends, read rightwards or downwards.
std::pair<Vector2, Vector2> Locate(const Pupil& pupil, const Sight::Things& cells, const QString& word)
{
    // The cells are sorted by x, so the first and last lie in the outer columns, and dividing by 5
    // presumes six columns. With centres from -150 to 150 the pitch is 60, which serves for the
    // rows too.
    const float pitch = (cells.last().Centre().x() - cells.first().Centre().x()) / 5;
    for (const Sight::Thing& cell : cells) {
        for (const Vector2 step : {Vector2{pitch, 0}, Vector2{0, -pitch}}) {
            QString read;
            // Past the edge LetterAt gives an empty string, so a word that would run off the grid
            // reads short and does not match.
            for (int i = 0; i < word.size(); ++i)
                read += LetterAt(cells, cell.Centre() + step * static_cast<float>(i));
            if (read == word)
                return {cell.Centre(), cell.Centre() + step * static_cast<float>(word.size() - 1)};
        }
    }
    pupil.GiveUp('"' + word + "\" is not in the grid");
}

} // namespace

Way TypeSeen()
{
    return Type([](const Pupil& pupil) {
        const Sight::Things signs = Sight::Signs();
        if (signs.size() != 1)
            pupil.GiveUp("There is no one word to copy");
        return signs.first().text;
    });
}

Way TypeHeard()
{
    return Type([](const Pupil& pupil) {
        if (!pupil.IsClumsy() && !Sight::Signs().isEmpty())
            pupil.GiveUp("The word is given away");
        return pupil.Heard().Last(Hearing::Kind::Word);
    });
}

Way Sort()
{
    return PickWay::By([](const Pupil& pupil, const Sight::Thing& bin) {
        const auto fit = [word = pupil.Heard().Last()](const Sight::Thing& any) {
            // For "cake" the bin "a_e" becomes the pattern a.e and scores 3, while "a" scores 1,
            // so the longer spelling wins. Bins that tie are both right.
            return word.contains(QRegularExpression(QString{any.text}.replace('_', '.'))) ? any.text.size() : 0;
        };
        return fit(bin) > 0 && fit(bin) == fit(std::ranges::max(Sight::Choices(), {}, fit));
    });
}

Way Search()
{
    return {[found = QStringList{}](Pupil& pupil) mutable {
        Sight::Things cells;
        QStringList sought;
        for (const Sight::Thing& sign : Sight::Signs()) {
            if (sign.text.size() == 1)
                cells << sign;
            else if (!found.contains(sign.text))
                sought << sign.text;
        }
        if (sought.isEmpty())
            pupil.GiveUp("Every word has been found");

        if (pupil.WantsToSlip()) {
            pupil.AskForHelp();
            pupil.Tap(cells.first());
            // Two letters are no word, and a word counts only once.
            if (found.isEmpty()) {
                const auto [first, last] = Locate(pupil, cells, sought.last().first(2));
                return Driver::Drag(first, last);
            }
            const auto [first, last] = Locate(pupil, cells, found.last());
            return Driver::Drag(first, last);
        }

        // The word counts as found before it is traced, so a trace that the game refuses is not
        // tried again.
        found << sought.last();
        const auto [first, last] = Locate(pupil, cells, found.last());
        // The clumsy trace runs backwards and ends 30 units off on both axes, so it counts only if
        // the game tolerates both.
        if (pupil.IsClumsy())
            Driver::Drag(last, first + Vector2{-30, 30});
        else
            Driver::Drag(first, last);
    }};
}

} // namespace Quillby::SpellingWay
