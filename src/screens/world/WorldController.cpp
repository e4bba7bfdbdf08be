/*
 * Builds a course's map: a view, one page controller per unit, the scrolling between them and the
 * buttons that lead elsewhere. Initialize fixes the order: the view and audio channel first, then
 * the buttons, the pages, and the scroller last. The scroller reports the page it activates to
 * ActivatePage, which prepares the pages around it, activates a lesson and updates the buttons to
 * the neighbouring courses. One audio channel is shared with the pages, the certificate and the
 * logout prompt.
 */
#include "screens/world/WorldController.h"

#include "content/ContentManager.h"
#include "core/router/Router.h"
#include "core/startup/Singleton.h"
#include "engine/async/FrameLoop.h"
#include "engine/async/Waits.h"
#include "engine/audio/AudioSource.h"
#include "engine/device/DeviceFacts.h"
#include "engine/device/DeviceScreen.h"
#include "learners/account/AccountManager.h"
#include "screens/world/WorldDefines.h"
#include "screens/world/WorldView.h"
#include "screens/world/pages/WorldPageController.h"
#include "screens/world/pages/ZELWorldPageController.h"

namespace Quillby {

namespace {

/// A device whose rotation is locked never turns, and must still get its map.
constexpr double LANDSCAPE_TIMEOUT = 2;

struct MapTemplates {
    QString view;
    QString page;
};

// Chooses the view and page templates as a pair, so that they belong together. Any other
// preference gets the MBM pair.
MapTemplates TemplatesFor(const CourseDefinition& course)
{
    using namespace WorldDefines::Resources;
    switch (course.CoursePreferenceIdentifier()) {
    case CoursePreference::Abc: return {ABC_WORLD_STATE_VIEW, ABC_WORLD_PAGE_VIEW};
    case CoursePreference::Zel: return {ZEL_WORLD_STATE_VIEW, ZEL_WORLD_PAGE_VIEW};
    default: return {MBM_WORLD_STATE_VIEW, MBM_WORLD_PAGE_VIEW};
    }
}

/// The course of that class, or null: a catalogue may hold a single course, so a missing neighbour is no fault.
template <class Course>
std::shared_ptr<CourseDefinition> Neighbour(const ContentManager& content)
{
    for (const auto& course : content.CourseDefinitions()) {
        if (std::dynamic_pointer_cast<Course>(course))
            return course;
    }
    return nullptr;
}

} // namespace

Task<> WorldController::Initialize(Args arguments)
{
    args = std::move(arguments);
    const MapTemplates templates = TemplatesFor(*args.course);
    worldView = CreateChild<WorldView>(templates.view);
    audioChannel = Object()->AddComponent<AudioSource>();
    WireLearnerButtons();
    WireCourseButtons();

    if (DeviceFacts::IsMobilePlatform())
        co_await WaitForLandscape();
    co_await WaitForEndOfFrame();
    AddPages(templates.page);
    co_await WaitForEndOfFrame();
    // Going to the start page leads to ActivatePage, which indexes pageControllers, so the pages
    // must already exist.
    InitializeScrollBehaviour();
}

void WorldController::ShowCertificate()
{
    // A template may have no certificate, in which case nothing is shown or spoken.
    if (const RewardCertificateView* certificate = worldView->GradeCertificate()) {
        certificate->Object()->SetActive(true);
        Speak(worldView->CertificateRewardVO());
    }
}

int WorldController::GetLastPageIndex(const CourseDefinition& course)
{
    // Five units give 4; a course without units gives -1.
    return static_cast<int>(course.units.size()) - 1;
}

int WorldController::GetStartPage(const Args& args)
{
    if (!args.lastPlayed || !args.lastPlayed->lesson)
        return args.worldStartPage;

    const auto& [unit, lesson, content] = *args.lastPlayed;
    const bool endsUnit = lesson == unit->lessons.back() && content == lesson->orderedPlayableContent.back();
    // A unit's level serves as its page index. With five units, finishing the last item of level 2
    // gives page 3, and that of level 4 gives min(5, 4) = 4.
    if (args.shouldUseLatestUnlockedContent && endsUnit)
        return std::min(unit->level + 1, GetLastPageIndex(*args.course));
    return unit->level;
}

void WorldController::WireLearnerButtons()
{
    // A school learner gets logout and the parents' area in place of the way home. Each of these
    // buttons may be missing from the template.
    const bool isSchoolUser = Singleton::Get().Account().IsSchoolUser();
    if (Button* back = worldView->BackButton()) {
        back->SetActive(!isSchoolUser);
        back->OnClick.Subscribe(this, [this] {
            audioChannel->Stop();
            Singleton::Get().Router().GoToHome();
        });
    }
    if (Button* logout = worldView->LogoutButton()) {
        logout->SetActive(isSchoolUser);
        logout->OnClick.Subscribe(this, &WorldController::ShowLogoutModal);
    }
    if (Button* parents = worldView->ParentsAreaButton()) {
        parents->SetActive(isSchoolUser);
        parents->OnClick.Subscribe(this, [this] { OnParentsArea.Raise(); });
    }
}

void WorldController::WireCourseButtons()
{
    const ContentManager& content = Singleton::Get().Content();
    std::shared_ptr<CourseDefinition> nextCourse;
    std::shared_ptr<CourseDefinition> previousCourse;
    const bool isAlphabet = std::dynamic_pointer_cast<AbcDefinition>(args.course) != nullptr;
    // Only these two courses lead to one another; for any other course both neighbours stay null.
    if (isAlphabet)
        nextCourse = Neighbour<MoonbeamDefinition>(content);
    else if (std::dynamic_pointer_cast<MoonbeamDefinition>(args.course))
        previousCourse = Neighbour<AbcDefinition>(content);

    // The course is captured by value, so the click handler shares its ownership after this method
    // has returned.
    const auto leadTo = [this](Button* button, const std::shared_ptr<CourseDefinition>& course, int page) {
        if (button)
            button->OnClick.Subscribe(this,
                                      [course, page] { Singleton::Get().Router().GoToWorld(course, page, true); });
    };
    if (nextCourse)
        leadTo(worldView->NextWorldButton(), nextCourse, 0);
    // Going back lands on the previous course's last page, while going forward lands on page 0.
    if (previousCourse)
        leadTo(worldView->PreviousWorldButton(), previousCourse, GetLastPageIndex(*previousCourse));

    if (RewardCertificateView* certificate = worldView->GradeCertificate()) {
        certificate->ContinueButton()->OnClick.Subscribe(this, [this, certificate] {
            audioChannel->Stop();
            certificate->Object()->SetActive(false);
        });
        // The continue button then has two handlers: one closes the certificate and the other
        // opens the next map. Without a next course it only closes.
        if (nextCourse)
            leadTo(certificate->ContinueButton(), nextCourse, 0);
    }
    // Only the alphabet map offers its course's video again.
    if (Button* courseVideo = worldView->CourseVideoButton(); courseVideo && isAlphabet) {
        courseVideo->OnClick.Subscribe(this, [this] {
            audioChannel->Stop();
            OnIntroVideoClicked.Raise();
        });
    }
}

Task<> WorldController::WaitForLandscape()
{
    DeviceScreen::RequestOrientation(ScreenOrientation::LandscapeLeft);
    // The deadline is fixed when the wait is made: a request at 10 s gives up at 12 s. Either
    // landscape will do, though only the left one is requested.
    return WaitUntil(this, [deadline = Time::UnscaledNow() + LANDSCAPE_TIMEOUT] {
        const ScreenOrientation orientation = DeviceScreen::Orientation();
        return orientation == ScreenOrientation::LandscapeLeft || orientation == ScreenOrientation::LandscapeRight ||
               Time::UnscaledNow() >= deadline;
    });
}

void WorldController::AddPages(const QString& pagePath)
{
    SceneObject* container = SceneObjectExtensions::CreateChild(Object(), "PageControllers");
    const bool isSpelling = std::dynamic_pointer_cast<ZELDefinition>(args.course) != nullptr;
    // One page per unit, in the units' order, makes a controller's index the page ID that
    // ActivatePage receives.
    for (const auto& unit : args.course->units) {
        const UnitPageController::Args page{.worldPageView = worldView->CreatePage(pagePath),
                                            .unitDefinition = unit,
                                            .courseDefinition = args.course,
                                            .profile = args.profile,
                                            .audioChannel = audioChannel};
        if (isSpelling)
            pageControllers.append(SceneObjectExtensions::CreateChild<ZELWorldPageController>(container, page));
        else
            pageControllers.append(SceneObjectExtensions::CreateChild<WorldPageController>(container, page));
        pageControllers.last()->OnContentClicked.Subscribe(
            this, [this](const auto& lesson, const auto& item) { OnPageContentClicked.Raise(lesson, item); });
    }
}

void WorldController::InitializeScrollBehaviour()
{
    worldView->ProgressBarBehaviour()->Initialize(*args.course, *args.profile);

    WorldScrollBehaviour* scroller = worldView->ScrollBehaviour();
    // Must come before GoToPage, or the first page's activation would go unheard.
    scroller->OnPageActivated.Subscribe(this, &WorldController::ActivatePage);
    scroller->Initialize();
    scroller->GoToPage(GetStartPage(args), true);

    for (WorldParallaxBehaviour* layer : worldView->ParallaxBehaviours()) {
        layer->Initialize(scroller->ContentsContainer());
        scroller->UpdateParallaxLayers.Subscribe(layer, &WorldParallaxBehaviour::UpdateParallaxLayer);
    }

    // Opening the page has just spoken a lesson's label over the certificate's line.
    if (const RewardCertificateView* certificate = worldView->GradeCertificate();
        certificate && certificate->Object()->ActiveSelf())
        Speak(worldView->CertificateRewardVO());
}

void WorldController::ActivatePage(int pageID)
{
    // The row is about to move there from where it is, past every page between.
    PreparePages(activePage.value_or(pageID), pageID);
    // Set only after PreparePages has used the old value. On the first call there is none, and the
    // range starts at the page itself.
    activePage = pageID;
    // The last played lesson is handed over only when the latest unlocked content is not asked
    // for; otherwise null leaves the choice to the page controller.
    const bool reopens = !args.shouldUseLatestUnlockedContent && args.lastPlayed;
    pageControllers.at(pageID)->ActivateBestLesson(reopens ? args.lastPlayed->lesson : nullptr);
    UpdateNavigationButtons(pageID);
}

void WorldController::PreparePages(int from, int to)
{
    const auto last = static_cast<int>(pageControllers.size()) - 1;
    // Adds one neighbour on each side, kept within the row: moving from 1 to 4 among ten pages
    // prepares 0 to 5. Later moves cover some pages again, so Prepare must bear repeated calls.
    for (int page = std::max(std::min(from, to) - 1, 0); page <= std::min(std::max(from, to) + 1, last); ++page)
        pageControllers.at(page)->Prepare();
}

void WorldController::UpdateNavigationButtons(int pageID)
{
    // The next button shows on the last page and the previous one on the first, so a course with
    // one page shows both where they exist.
    if (Button* next = worldView->NextWorldButton())
        next->SetActive(pageID == GetLastPageIndex(*args.course));
    if (Button* previous = worldView->PreviousWorldButton())
        previous->SetActive(pageID == 0);
}

void WorldController::ShowLogoutModal()
{
    Speak(worldView->LogoutVO());
    // The listener receives the channel on which the prompt has just been started.
    OnLogout.Raise(audioChannel);
}

void WorldController::Speak(const AudioClip& clip)
{
    audioChannel->SetClip(clip);
    audioChannel->Play();
}

} // namespace Quillby
