/*
 * Plays three courses from their maps, item by item, and then checks the learner's record and the
 * requests the server received. For each lesson the test returns to the map, taps the lesson, and
 * hands its items to Finish(), which returns only once the profile has recorded the item. WayFor()
 * finds out how to play a game in AllGames(), which googletest fills while it registers the game
 * journeys, before any test runs.
 */
#include "activities/host/ActivityView.h"
#include "content/ContentManager.h"
#include "core/router/Router.h"
#include "core/startup/Singleton.h"
#include "journeys/games/GameJourney.h"
#include "learners/account/Profile.h"
#include "learners/progress/ProfileExtension.h"
#include "screens/book/BookState.h"
#include "screens/rewards/RewardProgressView.h"
#include "screens/video/VideoPlayerState.h"
#include "screens/world/WorldView.h"
#include "support/pupil/AlphabetWay.h"

namespace Quillby {
namespace {

/// The pupil plays a course from an empty profile to its end, through its map.
class WholeCourse : public Journey, public testing::WithParamInterface<const char*> {
protected:
    static Way WayFor(const ContentDefinition& item)
    {
        const auto* game = dynamic_cast<const ActivityDefinition*>(&item);
        // Finish() deals with videos and books before it asks for a way, so what fails the cast
        // here is played as a review.
        if (!game)
            return AlphabetWay::Review();
        const auto row = std::ranges::find(AllGames(), game->TemplateKey(), &GameRow::templateKey);
        if (row == AllGames().end())
            throw std::runtime_error("The pupil has no way to play " + game->TemplateKey().toStdString());
        return row->way();
    }

    static void Finish(const ContentDefinition& item)
    {
        if (item.ContentType() == ContentType::Video) {
            WaitFor<VideoPlayerState>();
            Tap("SkipButton");
        } else if (item.ContentType() == ContentType::Book) {
            const BookState* book = WaitFor<BookState>();
            // Taps at least once, and goes on until the book has no current page left.
            do {
                Tap("RightButton");
            } while (book->CurrentPage());
        } else {
            Pupil pupil{Pupil::Manner::Perfect};
            // The bar may be destroyed as the game ends. The QPointer then turns null, which the
            // pupil's end condition accepts just like a hidden back button.
            const QPointer<ActivityView> bar = WaitFor<ActivityView>();
            pupil.Play(WayFor(item), [&] { return !bar || !bar->BackButton()->ActiveSelf(); });
        }
        // The record can come later than the end of play, so time is stepped until it is there.
        // Throwing stops the course at the first item that was lost.
        if (!Driver::StepUntil([&] { return ProfileExtension::IsContentComplete(*ActiveLearner(), item.identifier); }))
            throw std::runtime_error(item.identifier.toStdString() + " was not recorded");
    }

    static void SwipeToNextUnit()
    {
        Driver::Drag({600, 0}, {-600, 0}, 90);
        Driver::Advance(3);
    }

    static void ReturnToMap()
    {
        // Either the map or the reward screen may come first. The result of this wait is dropped
        // because the WaitFor below is what insists on the map.
        std::ignore = Driver::StepUntil([] { return Driver::Find<WorldView>() || Driver::Find<RewardProgressView>(); });
        if (Driver::Find<RewardProgressView>())
            Tap("ContinueButton");
        WaitFor<WorldView>();
        Driver::Advance(1.5F);
    }
};

TEST_P(WholeCourse, IsPlayedToItsEndAndReachesTheServer)
{
#if __has_feature(address_sanitizer)
    GTEST_SKIP() << "Too slow under the sanitizers, which cover each game in its own journey";
#endif
    GivenSignedInFamily({{.name = "Mia"}});
    Launch();
    const auto& courses = Singleton::Get().Content().CourseDefinitions();
    const auto course = *std::ranges::find(courses, QString(GetParam()), &CourseDefinition::name);
    Singleton::Get().Router().GoToWorld(course);
    if (QString(GetParam()) == AbcDefinition::NAME)
        Tap("SkipButton");

    QStringList played;
    for (const auto& lesson : course->lessons) {
        ReturnToMap();
        // One swipe is made at most, so a lesson must lie in the unit on show or in the one after
        // it.
        if (!Driver::IsOnScreen(Driver::Find(lesson->identifier)))
            SwipeToNextUnit();
        Tap(lesson->identifier);
        // In this course the items follow one another without the map between them, so only the
        // lesson is tapped. In the others each item is started from the map.
        const bool isPlaylist = QString(GetParam()) == ZELDefinition::NAME;
        for (const auto& item : lesson->orderedPlayableContent) {
            SCOPED_TRACE(item->identifier.toStdString());
            if (!isPlaylist) {
                ReturnToMap();
                Tap(item->identifier);
            }
            Finish(*item);
            played << item->identifier;
        }
    }

    EXPECT_TRUE(ProfileExtension::IsCourseComplete(*ActiveLearner(), *course));
    // At least one accepted request is needed per item played; more do no harm.
    EXPECT_GE(backend.Requests("/activities.json 201").size(), played.size());
    for (const auto& record : ActiveLearner()->activities)
        EXPECT_NE(record->id, 0) << "The server lacks " << record->identifier.toStdString();
}

// The same string finds the course by name and names the test. Googletest takes only letters,
// digits and underscores there, which these names satisfy.
INSTANTIATE_TEST_SUITE_P(Courses, WholeCourse, testing::Values("ABCDefinition", "MoonbeamDefinition", "ZELDefinition"),
                         [](const auto& course) { return std::string(course.param); });

} // namespace
} // namespace Quillby
