/*
 * Runs the home screen: it builds the view, wires the cards' buttons to the router and takes an
 * account without learners through the creation of one. Both ways in build the view first, then
 * show the active learner's course or a popup. A tap on a card passes through HandleOnPlay, which
 * lets the card animate before it navigates and uses `inputBlocked` to drop further taps. A new
 * learner goes from the form to the grade question, which stores a course preference, and then to
 * the start dialog. The picker and the form share the slot `subState`.
 */
#include "screens/home/HomeState.h"

#include "content/ContentManager.h"
#include "core/CoreDefines.h"
#include "core/localisation/LocalisationDefines.h"
#include "core/modal/ModalController.h"
#include "core/router/Router.h"
#include "core/startup/Singleton.h"
#include "core/tasks/ProfileTasks.h"
#include "engine/async/Waits.h"
#include "engine/base/Log.h"
#include "engine/device/DeviceScreen.h"
#include "engine/ui/Label.h"
#include "learners/account/AccountManager.h"
#include "learners/progress/ProfileExtension.h"
#include "screens/home/HomeView.h"
#include "screens/profiles/AddProfileController.h"
#include "screens/profiles/AvatarListConfig.h"
#include "screens/profiles/NewLearner.h"
#include "screens/welcomeback/WelcomeBackController.h"

#include <QSysInfo>

namespace Quillby {
namespace {

using LocalisationDefines::Get;

constexpr auto HOME_VIEW = "Home/HomeView";
constexpr float STARS_SCALE = 0.015F;
// Places in the catalogue.
constexpr size_t ALPHABET_COURSE = 0;
// The fourth entry, so the catalogue must hold at least four courses when this one is chosen.
constexpr size_t READING_COURSE = 3;

ProfileStore& Learners()
{
    return Singleton::Get().Account().ProfileStore();
}

const ContentManager::CourseList& Catalogue()
{
    return Singleton::Get().Content().CourseDefinitions();
}

} // namespace

void HomeState::Initialize()
{
    GeneralInitialization();
    if (Learners().ActiveProfile())
        SetupActiveProfile();
    else
        CreateLearnersPopup();
}

// The argument selects this overload and its contents are not read. The popup opens here even when
// a learner is active.
void HomeState::Initialize(Args /*args*/)
{
    GeneralInitialization();
    CreateLearnersPopup();
}

void HomeState::GeneralInitialization()
{
    DeviceScreen::RequestOrientation(ScreenOrientation::LandscapeLeft);
    homeView = CreateChild<HomeView>(HOME_VIEW);
    // Connected before the scroller is initialised, so that a page change signalled during that
    // call already reaches the arrows.
    connect(homeView->ScrollBehaviour(), &WorldScrollBehaviour::pageChanged, this, &HomeState::UpdateButtons);
    homeView->ScrollBehaviour()->Initialize();

    homeView->ProfileButton()->OnClick.Subscribe(this, &HomeState::CreateLearnersPopup);
    homeView->ParentsButton()->OnClick.Subscribe(
        this, [] { Singleton::Get().Router().GoToParents(DashboardSubStates::None); });
    for (HomeMenuCard* card : homeView->HomeMenuCards())
        SetUpCard(card);
    homeView->LeftButton()->OnClick.Subscribe(this, [this] { MoveCarousel(-1); });
    homeView->RightButton()->OnClick.Subscribe(this, [this] { MoveCarousel(1); });
}

void HomeState::SetUpCard(HomeMenuCard* card)
{
    if (card->ActiveSlots())
        card->ActiveSlots()->ShowFor(QSysInfo::productType());
    card->Initialize();

    // A card may lack any of these buttons, and a missing one is skipped. The click handler copies
    // `card`, `trigger` and `action`, because it outlives this call.
    const auto wire = [this, card](Button* button, const QString& trigger, const Action& action) {
        if (button)
            button->OnClick.Subscribe(this, [=, this] { HandleOnPlay(card, trigger, action); });
    };
    // The tab is fixed here, but the card's courses are looked up at the moment of the tap.
    const auto freePlay = [card](FreePlayTab tab) {
        return [card, tab] { Singleton::Get().Router().GoToFreePlay(card->CourseDefinitions(), tab); };
    };
    // A card with a story button must name at least one course that the catalogue has, since the
    // first is taken without a check.
    wire(card->StoryButton(), "Play", [card] { Singleton::Get().Router().GoToWorld(card->CourseDefinitions().at(0)); });
    wire(card->OpenURLButton(), "Play", [card] { card->HandleOpenURL(); });
    wire(card->LibraryButton(), "Book", freePlay(FreePlayTab::Book));
    wire(card->MediaButton(), "Music", freePlay(FreePlayTab::Music));
    wire(card->GamesButton(), "Games", freePlay(FreePlayTab::Games));
    wire(card->PrizesButton(), "Rewards", freePlay(FreePlayTab::Rewards));
}

void HomeState::SetupActiveProfile()
{
    // Needs an active learner, as the pointer is dereferenced at once. Initialize checks for one,
    // and CreateProfileAndContinue comes here after a successful activation.
    const auto learner = Learners().ActiveProfile();
    HighlightCurrentCourse(*learner);
    homeView->ProfileButtonImage()->SetSprite(AvatarListConfig::Load().GetAvatar(learner->avatar));
}

void HomeState::HighlightCurrentCourse(Profile& learner)
{
    WorldScrollBehaviour& scroller = *homeView->ScrollBehaviour();
    // The preferred course wins if a card holds it. Page numbers are also positions in the card
    // list: a course on the third card gives 2, so the carousel goes to page 2 and the card at
    // index 2 pulses.
    if (const int page = PageOf(ProfileExtension::GetCourseDefinitionFromPreference(learner)); page >= 0) {
        scroller.GoToPage(page, true);
        homeView->HomeMenuCards().at(page)->GetAnimator()->SetTrigger("Pulse");
        return;
    }

    // Without a usable preference, a learner who has done nothing yet starts on the first page.
    if (learner.activities.empty()) {
        scroller.GoToPage(0, true);
        return;
    }
    // Otherwise the first course in catalogue order that was begun but not completed decides. If
    // there is none, or no card holds it, the carousel stays where it is.
    const auto unfinished = std::ranges::find_if(Catalogue(), [&](const auto& course) {
        return ProfileExtension::GetLastPlayed(learner, *course) &&
               !ProfileExtension::HasProfileCompletedCourse(learner, *course);
    });
    // The cards are not in the catalogue's order, so the course's place there says nothing of its page.
    if (const int page = unfinished != Catalogue().end() ? PageOf(*unfinished) : -1; page >= 0)
        scroller.GoToPage(page, true);
}

int HomeState::PageOf(const std::shared_ptr<CourseDefinition>& course) const
{
    if (!course)
        return -1;
    const QList<HomeMenuCard*>& cards = homeView->HomeMenuCards();
    // Courses are compared by pointer, not by name, so `course` must be the catalogue's own object
    // to be found.
    const auto card = std::ranges::find_if(
        cards, [&](const HomeMenuCard* each) { return std::ranges::count(each->CourseDefinitions(), course) > 0; });
    return card != cards.end() ? static_cast<int>(card - cards.begin()) : -1;
}

// The arguments are taken by value because the coroutine is suspended during the animation, when
// references from the tap's handler would no longer hold.
Task<> HomeState::HandleOnPlay(HomeMenuCard* card, QString trigger, Action action)
{
    // Reads the old flag and sets it in one step. A second tap during the 1.7 seconds finds true
    // and ends here, without a trigger or an action.
    if (std::exchange(inputBlocked, true))
        co_return;
    card->GetAnimator()->SetTrigger(trigger);
    co_await Delay(CARD_ANIMATION_SECONDS);

    // Home stays under a course's intro video and under the gate, and must work when the child comes back from them.
    inputBlocked = false;
    // The action runs last, since it may navigate away; neither the card nor this object is used
    // after it.
    card->ReturnToIdle();
    action();
}

void HomeState::MoveCarousel(int pageChange)
{
    WorldScrollBehaviour& scroller = *homeView->ScrollBehaviour();
    // The target is not clamped here. UpdateButtons keeps the arrows from asking for a page beyond
    // either end.
    scroller.GoToPage(scroller.CurrentPage() + pageChange, false);
}

void HomeState::UpdateButtons()
{
    const WorldScrollBehaviour& scroller = *homeView->ScrollBehaviour();
    homeView->LeftButton()->SetActive(scroller.CurrentPage() > 0);
    // With five pages the last is 4, and 4 < 4 is false, so the right arrow goes. With a single
    // page, both arrows are hidden.
    homeView->RightButton()->SetActive(scroller.CurrentPage() < scroller.ElementCount() - 1);
}

void HomeState::CreateStars(SceneObject* target) const
{
    if (!target)
        return;
    auto* stars = SceneObjectExtensions::CreateChild<SceneObject>(target, homeView->StarsTemplate());
    stars->SetLocalScale({STARS_SCALE, STARS_SCALE, STARS_SCALE});
}

void HomeState::CreateLearnersPopup()
{
    // With no learners there is nobody to pick, so the form takes the picker's place.
    if (Learners().GetProfilesCount() == 0) {
        ShowNewLearnerPopup();
        return;
    }
    auto* picker = OverwriteChild<WelcomeBackController>(subState);
    // Home has no learner to show behind the picker on this path, or is opened expressly for a
    // choice, so the picker cannot be closed.
    picker->ToggleCloseButton(false);
    picker->ConnectToRouter();
}

void HomeState::ShowNewLearnerPopup(const Action& onBack)
{
    // An empty `onBack` converts to false and hides the button.
    auto* form = OverwriteChild<AddProfileController>(subState);
    // The first learner cannot be skipped; a further one can.
    form->ToggleCloseButton(static_cast<bool>(onBack));
    if (onBack)
        form->OnBack.Subscribe(this, [this, onBack] {
            DestroyObjectOf(subState);
            onBack();
        });
    form->OnCreated.Subscribe(this, &HomeState::CreateProfileAndContinue);
}

Task<> HomeState::CreateProfileAndContinue(std::shared_ptr<Profile> profile)
{
    const auto learner = co_await NewLearner::CreateAndActivate(profile);
    // On failure the form stays open, because it is destroyed further down, after this return.
    if (!learner) {
        Log::Warning("Unable to create profile.");
        co_return;
    }
    DestroyObjectOf(subState);
    SetupActiveProfile();
    ShowGradeModal(learner);
}

void HomeState::ShowGradeModal(const std::shared_ptr<Profile>& profile)
{
    using Text = Keys::LetterNamesAndSoundsModal;
    // Each answer's handler shares ownership of the profile, which therefore lives at least as
    // long as the question.
    const auto startWith = [this, profile](size_t course) { return [=, this] { StartWithCourse(profile, course); }; };
    // Cancel is an answer here, not a way out: it stores the course at index 0, and Confirm the
    // one at index 3. The name is typed by the user, so it is escaped before it enters the body
    // text.
    const ModalArgs args{.body = Format(Get(Text::Body), Label::Escape(profile->name)),
                         .buttons = {{Get(Text::Cancel), CoreDefines::Colors::Teal, startWith(ALPHABET_COURSE)},
                                     {Get(Text::Confirm), CoreDefines::Colors::Purple, startWith(READING_COURSE)}},
                         .hasTitle = false,
                         .isReactive = true};
    ModalController::OpenSelfClosing(Object(), args, this);
}

void HomeState::StartWithCourse(const std::shared_ptr<Profile>& profile, size_t courseIndex)
{
    // The course's own identifier is stored, not its index. It must be set before
    // HighlightCurrentCourse, which reads the preference to find the page.
    profile->coursePreference = static_cast<int>(Catalogue().at(courseIndex)->CoursePreferenceIdentifier());
    Learners().Save();
    HighlightCurrentCourse(*profile);
    ShowStartLearningModal(*profile, courseIndex);
    // The backend's copy replaces the device's at the next start, so it needs the choice too.
    UpdateProfileTask::Execute(profile);
}

void HomeState::ShowStartLearningModal(const Profile& profile, size_t courseIndex)
{
    using Text = Keys::LetsGetLearningModal;
    // Index 0 gets the first title and any other index the second, so a further starting course
    // would need its own case.
    const QString courseTitle =
        Get(courseIndex == ALPHABET_COURSE ? Keys::LearnerProgressView::AbcTitle : Keys::LearnerProgressView::MbmTitle);
    ModalArgs args{.title = Get(Text::Title),
                   .body = Format(Get(Text::Body), Label::Escape(profile.name), courseTitle),
                   .isReactive = true};
    // Cancel leads to the form for another learner, so it is offered while the account has room.
    // At the maximum, Confirm is the dialog's sole button.
    if (Learners().GetProfilesCount() < AccountDefines::MAX_PROFILE_COUNT)
        args.buttons.push_back({Get(Text::Cancel), CoreDefines::Colors::Teal, [this, courseIndex] {
                                    ShowNewLearnerPopup([this, courseIndex] {
                                        // Backing out of that form returns to this dialog. The
                                        // learner is looked up again, because `profile` is a
                                        // reference that may be gone by then.
                                        if (const auto learner = Learners().ActiveProfile())
                                            ShowStartLearningModal(*learner, courseIndex);
                                    });
                                }});
    args.buttons.push_back({Get(Text::Confirm), CoreDefines::Colors::Purple,
                            [courseIndex] { Singleton::Get().Router().GoToWorld(Catalogue().at(courseIndex)); }});
    ModalController::OpenSelfClosing(Object(), args, this);
}

} // namespace Quillby
