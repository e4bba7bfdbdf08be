/*
 * Reads the closing book of the alphabet course as a learner would, once to its end and once only
 * halfway. OpenBook prepares the learner and fills the fields that the tests then use. The full
 * reading follows the voice word by word and goes on to the reward and the certificate, while the
 * other must leave no trace.
 */
#include "content/ContentManager.h"
#include "content/model/media/BookConfig.h"
#include "core/router/Router.h"
#include "core/startup/Singleton.h"
#include "engine/device/ServiceLog.h"
#include "learners/progress/ProfileExtension.h"
#include "screens/book/BookState.h"
#include "screens/book/BookView.h"
#include "screens/rewards/RewardProgressView.h"
#include "support/Journey.h"

#include <gmock/gmock.h>

namespace Quillby {
namespace {

using testing::IsEmpty;

/// A learner with only the alphabet course's closing book left to read.
class LastBook : public Journey {
protected:
    BookState* OpenBook()
    {
        QStringList completed = ItemsOf("ABCDefinition");
        // Takes the last item out of the completed list, which leaves just this one to read.
        book = completed.takeLast();
        GivenSignedInFamily({{.name = "Mia", .course = CoursePreference::Abc, .completed = completed}});
        Launch();
        course = Singleton::Get().Content().GetDefinitionByType<AbcDefinition>();
        // Units count from 0, so a course of ten opens at 9.
        Singleton::Get().Router().GoToWorld(course, static_cast<int>(course->units.size()) - 1, false);
        Tap(book);
        WaitFor<BookView>();
        return Driver::Find<BookState>();
    }

    /// Each word must light within two frames of its place in the recording.
    static void ListenTo(const PageConfig& page)
    {
        const Label* label = WaitFor("PageText")->GetComponent<Label>();
        const AudioSource* voice = Driver::Find<BookView>()->AudioSource();
        // Lit words stand before the closing colour tag, and the spaces there plus one give their
        // number. With "The cat" lit in "The cat sat" there is one space, hence two words. No tag
        // means none are lit.
        const auto wordsLit = [&] {
            return label->Text().contains("</color>") ? label->Text().section("</color>", 0, 0).count(' ') + 1 : 0;
        };
        // Each word needs a delay of its own, or the loop below would check the wrong words.
        ASSERT_EQ(std::ssize(page.wordHighlightDelays), page.pageText.split(' ').size());
        Tap("AudioButton");
        for (qsizetype word = 0; word < std::ssize(page.wordHighlightDelays); ++word) {
            ASSERT_TRUE(Driver::StepUntil([&] { return wordsLit() > word; }, 5));
            EXPECT_NEAR(voice->Time(), page.wordHighlightDelays[word], 2 * Driver::FRAME);
        }
        EXPECT_EQ(voice->Clip(), page.pageAudio);
    }

    // Both fields are empty until OpenBook has run.
    std::shared_ptr<CourseDefinition> course;
    QString book;
};

TEST_F(LastBook, IsReadAloudToItsEndAndEarnsTheRewardAndTheCertificate)
{
    const BookState* reader = OpenBook();
    Settle();
    ScreenshotEveryShape("book-cover");
    EXPECT_THAT(UndersizedButtons(), IsEmpty()) << "the cover";
    Tap("RightButton");
    // The first turn leaves the cover. After the last page there is no current page, which ends
    // the loop.
    while (const PageConfig* page = reader->CurrentPage()) {
        Driver::Advance(1);
        // A fatal failure inside the helper leaves only the helper, so it is passed on here to
        // stop the test.
        ASSERT_NO_FATAL_FAILURE(ListenTo(*page));
        ScreenshotEveryShape("book-page");
        EXPECT_THAT(UndersizedButtons(), IsEmpty()) << "a page";
        Tap("RightButton");
    }

    WaitFor<RewardProgressView>();
    EXPECT_TRUE(ProfileExtension::IsContentComplete(*ActiveLearner(), book));
    Driver::Advance(3);
    ScreenshotEveryShape("reward-won");
    EXPECT_THAT(UndersizedButtons(), IsEmpty()) << "the reward";
    Tap("ContinueButton");
    WaitFor("CertificateContinueButton");
    Driver::Advance(1);
    ScreenshotEveryShape("certificate");
    EXPECT_THAT(UndersizedButtons(), IsEmpty()) << "the certificate";
    EXPECT_TRUE(Sees("Mia"));
    // The entry is searched as text, wherever the name stands in it. Exactly one must exist, so a
    // reward reported twice fails too.
    EXPECT_EQ(std::ranges::count_if(
                  ServiceLog::Read("engagement"),
                  [](const QJsonObject& entry) { return QJsonDocument{entry}.toJson().contains("EarnedReward"); }),
              1);
}

TEST_F(LastBook, LeftHalfwayRecordsNothing)
{
    OpenBook();
    Tap("RightButton");
    Tap("BackButton");
    // Back on the map, where the book can be found again by its identifier.
    WaitFor(book);
    EXPECT_FALSE(ProfileExtension::IsContentComplete(*ActiveLearner(), book));
    EXPECT_FALSE(Driver::Find<RewardProgressView>());
}

} // namespace
} // namespace Quillby
