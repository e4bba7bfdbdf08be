/*
 * Walks a signed-in family through the home pages, the learner picker, the course maps and four
 * free-play tabs at two window sizes, and expects UndersizedButtons() to be empty at each stop.
 * The family, the router and the course list are set up once, while the resize opens each round of
 * the outer loop, so the second size runs in the same app session as the first. A view is awaited
 * and settled before its buttons are measured.
 */
#include "content/ContentManager.h"
#include "core/router/Router.h"
#include "core/startup/Singleton.h"
#include "screens/freeplay/FreePlayView.h"
#include "screens/home/HomeView.h"
#include "screens/welcomeback/WelcomeBackProfileView.h"
#include "screens/world/WorldView.h"
#include "support/Journey.h"

#include <gmock/gmock.h>

namespace Quillby {
namespace {

using testing::IsEmpty;

// What a child touches must be a touch across at every shape of screen: the narrowest and the widest one here.
TEST_F(Journey, EveryButtonOnAChildsScreensIsAChildsTouchAcross)
{
    GivenSignedInFamily({{.completed = ItemsOf("ABCDefinition", 9), .lessonsUnlocked = true}, {.name = "Leo"}});
    Launch();
    Router& router = Singleton::Get().Router();
    std::vector<std::shared_ptr<CourseDefinition>> courses;
    // Courses whose preference is None are left out, and the maps and the free-play tabs share the
    // filtered list.
    for (const auto& course : Singleton::Get().Content().CourseDefinitions())
        if (course->CoursePreferenceIdentifier() != CoursePreference::None)
            courses.push_back(course);

    // The height stays at 768, so only the shape changes: 1024 is 4:3, and 1707 is about 20:9.
    for (const QSize size : {QSize{1024, 768}, QSize{1707, 768}}) {
        Driver::Resize(size);
        const std::string shape = Format("{0}x{1}", size.width(), size.height()).toStdString();
        router.GoToHome();
        WorldScrollBehaviour* pages = WaitFor<HomeView>()->ScrollBehaviour();
        Settle();
        for (int page = 0; page < pages->ElementCount(); ++page) {
            pages->GoToPage(page, true);
            Driver::Advance(1);
            // An EXPECT lets the tour go on after a failure, so one run reports each bad stop by
            // page and shape.
            EXPECT_THAT(UndersizedButtons(), IsEmpty()) << "home page " << page << " at " << shape;
        }
        Tap("ProfileButton");
        WaitFor<WelcomeBackProfileView>();
        Settle();
        EXPECT_THAT(UndersizedButtons(), IsEmpty()) << "the learner picker at " << shape;
        for (const auto& course : courses) {
            router.GoToWorld(course);
            WaitFor<WorldView>();
            Settle();
            Driver::Advance(1.5F);
            EXPECT_THAT(UndersizedButtons(), IsEmpty())
                << "the map of " << static_cast<int>(course->CoursePreferenceIdentifier()) << " at " << shape;
        }
        for (const FreePlayTab tab :
             {FreePlayTab::Games, FreePlayTab::Music, FreePlayTab::Book, FreePlayTab::Rewards}) {
            router.GoToFreePlay(courses, tab);
            WaitFor<FreePlayView>();
            Settle();
            Driver::Advance(1);
            EXPECT_THAT(UndersizedButtons(), IsEmpty()) << "free play tab " << static_cast<int>(tab) << " at " << shape;
        }
    }
}

} // namespace
} // namespace Quillby
