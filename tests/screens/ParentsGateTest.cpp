/*
 * Answers the gate that asks for a birth year and follows its outcome, by typing, by number pad
 * and by the Back button. A year is pending, wrong or right; a right one leads to acceptance,
 * while a second wrong one closes the gate, both after a short pause. The tests act within those
 * pauses and check that a single outcome is reported. Years are worked out from today's date, so
 * the age limits hold whenever the tests run.
 */
#include "core/localisation/LocalisationDefines.h"
#include "screens/gate/ParentsGateController.h"
#include "screens/gate/ParentsGateView.h"
#include "support/Driver.h"
#include "support/LogRecorder.h"
#include "widgets/OnScreenKeyboard.h"

#include <gtest/gtest.h>

namespace Quillby {
namespace {

using namespace Driver;

QString BornYearsAgo(int age)
{
    // Uses the difference of the years alone, as the gate does not ask for a day or month.
    return QString::number(QDate::currentDate().year() - age);
}

class ParentsGate : public testing::Test {
protected:
    ParentsGate()
    {
        gate->OnAccepted.Subscribe(gate, [this] { outcomes << "accepted"; });
        gate->OnDenied.Subscribe(gate, [this] { outcomes << "denied"; });
        Step();
    }

    static void Answer(const QString& year)
    {
        Type(year);
        Tap(Find("ContinueButton"));
    }

    // Declared before the gate so that it already records while the gate is being created.
    LogRecorder log;
    ParentsGateController* gate = SceneObjectExtensions::CreateChild<ParentsGateController>(Scene::Stage());
    QStringList outcomes;
};

TEST_F(ParentsGate, JudgesAYearByAdultAgeWhateverTheLocale)
{
    using enum ParentsGateController::ValidationState;
    QLocale::setDefault(QLocale("th_TH"));
    // Anything but four characters is pending and not yet judged. "+985" has four and could be
    // read as a number, but fails for not being all digits. The ages from 18 to 110 are accepted,
    // both ends included.
    const QList<std::pair<QString, ParentsGateController::ValidationState>> cases{{"199", Pending},
                                                                                  {"19855", Pending},
                                                                                  {"abcd", Failure},
                                                                                  {"+985", Failure},
                                                                                  {BornYearsAgo(17), Failure},
                                                                                  {BornYearsAgo(18), Success},
                                                                                  {BornYearsAgo(110), Success},
                                                                                  {BornYearsAgo(111), Failure}};
    for (const auto& [year, expected] : cases)
        EXPECT_EQ(gate->GetValidationState(year), expected) << year.toStdString();
}

TEST_F(ParentsGate, DeniesAfterTwoWrongYearsButNotForUnfinishedOnesAndSaysSoFirst)
{
    const auto feedback = [] { return Find<ParentsGateView>()->Feedback()->Text(); };
    Answer("111");
    EXPECT_EQ(feedback(), "");
    // Typing adds to the pending "111", which makes "1111": the first wrong year. The unfinished
    // answer before it used up no try.
    Answer("1");
    EXPECT_EQ(feedback(), LocalisationDefines::Get(Keys::ParentsGateView::TryAgain));
    EXPECT_TRUE(outcomes.isEmpty());

    const QString wrong = BornYearsAgo(5);
    Answer(wrong);
    EXPECT_EQ(feedback(), LocalisationDefines::Get(Keys::ParentsGateView::Closing));
    // A closing gate takes no third answer, from the number pad either.
    auto* pad = Find<OnScreenKeyboard>();
    // Four deletions and a valid year would turn the answer into a right one if the pad still
    // worked, so the field must keep the wrong year.
    for (int i = 0; i < 4; ++i)
        pad->WriteSpecialKey(OnScreenKeyboard::Backspace);
    for (const QChar digit : BornYearsAgo(40))
        Tap(FindText(digit));
    pad->WriteSpecialKey(OnScreenKeyboard::Submit);
    EXPECT_EQ(Find<ParentsGateView>()->BirthYearInputField()->Text(), wrong);
    // The pause lasts between two and three seconds, long enough for the closing message to be
    // read.
    Advance(2);
    EXPECT_TRUE(outcomes.isEmpty()) << "The gate closed before it could be read";
    Advance(1);
    EXPECT_EQ(outcomes, QStringList{"denied"});
}

TEST_F(ParentsGate, BackWhileAClosingGateIsReadDeniesOnce)
{
    Answer("1111");
    Answer("1111");
    // Back denies at once, and the pause that was already running must not add a second denial
    // when it ends.
    Tap(Find("BackButton"));
    Advance(3);
    EXPECT_EQ(outcomes, QStringList{"denied"});
}

TEST_F(ParentsGate, AcceptsASecondTryFromTheNumberPadAndThenIgnoresInput)
{
    Answer("1111");
    // The field takes four digits, so the 7 is dropped and "1985" remains. That year stays within
    // the accepted ages until 2095.
    for (const QChar digit : QString("19857"))
        Tap(FindText(digit));
    Screenshot("ParentsGate");
    PressKey(Qt::Key_Return);
    Tap(Find("BackButton"));
    // Comes after the answer was accepted but before the outcome is reported. The year must stay
    // as it is, and Back must not deny.
    PressKey(Qt::Key_Backspace);
    EXPECT_EQ(Find<ParentsGateView>()->BirthYearInputField()->Text(), "1985");
    EXPECT_TRUE(outcomes.isEmpty());
    Advance(0.6F);
    EXPECT_EQ(outcomes, QStringList{"accepted"});
    EXPECT_EQ(log.Problems(), QStringList{});
}

TEST_F(ParentsGate, BackDeniesAndAGateDestroyedInItsPauseStaysSilent)
{
    Resize({768, 1365});
    Step();
    Screenshot("ParentsGatePortrait");
    Tap(Find("BackButton"));
    Answer(BornYearsAgo(40));
    // Destroys the gate right after an adult's year was entered, before a delayed outcome could
    // arrive. The one denial comes from the Back button.
    DestroyObjectOf(gate);
    Advance(1);
    EXPECT_EQ(outcomes, QStringList{"denied"});
}

} // namespace
} // namespace Quillby
