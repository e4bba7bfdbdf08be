/*
 * Runs a page on which one lesson is selected and its items lie below as cards. CreateLessons
 * builds the flowers and finds the latest lesson unlocked by progress; ActivateBestLesson or a tap
 * then leads to SelectLesson, which moves the selection, plays the label's audio, places the stars
 * and refreshes the cards. A reused card changes in two steps driven by its animation: RefreshCard
 * fills it while hidden, and the unlock callback straightens it and may add stars. Lists are
 * indexed by level, so levels must match positions.
 */
#include "screens/world/pages/WorldPageController.h"

#include "core/startup/Singleton.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/RandomSource.h"
#include "learners/account/Profile.h"
#include "learners/assignments/AssignmentManager.h"
#include "learners/progress/ProfileExtension.h"
#include "screens/world/WorldDefines.h"
#include "screens/world/WorldUtils.h"
#include "screens/world/pages/WorldPageView.h"

namespace Quillby {

namespace {

constexpr float MINIMUM_CONTENTCARD_ROTATION = -20;
constexpr float MAXIMUM_CONTENTCARD_ROTATION = 20;
constexpr float LESSON_STARS_LOCAL_SCALE = 0.01F;
constexpr float LESSON_STARS_LOCAL_Y_OFFSET = -20;
constexpr float CONTENT_STARS_LOCAL_SCALE = 0.015F;
constexpr float CONTENT_STARS_LOCAL_Y_OFFSET = 145;
/// From this card on they are in the bottom row, where the way leads back to the left.
constexpr int FIRST_FLIPPED_CARD = 3;

/// Beyond what progress unlocks, an item is open once it is done, so that a tick never stands beside a lock, and
/// while a teacher has it set, so that a pupil can reach every item of an assignment. Stars follow progress alone.
bool IsOpenAnyway(const Profile& profile, const ContentDefinition& item)
{
    return ProfileExtension::IsContentComplete(profile, item) ||
           Singleton::Get().AssignmentManager().HasOpenItem(item.identifier);
}

} // namespace

// The reference cast throws std::bad_cast if the page was given another kind of view.
WorldPageView& WorldPageController::View() const
{
    return dynamic_cast<WorldPageView&>(*page.worldPageView);
}

void WorldPageController::CreateLessons()
{
    const auto& lessons = page.unitDefinition->lessons;
    const bool endsInReview = std::dynamic_pointer_cast<AbcDefinition>(page.courseDefinition) != nullptr;
    for (const Lesson& lesson : lessons) {
        LessonButtonElement* button = lessonButtons.emplace_back(View().CreateLessonButton());
        button->Object()->SetName(lesson->identifier);
        if (lesson->thumbnail.isEmpty())
            button->SetLessonButtonText(lesson->label);
        else
            button->SetLessonButtonIcon(lesson->thumbnail);
        // Only a course that is an AbcDefinition gets a pink flower, and only for its unit's last
        // lesson.
        button->SetLessonButtonPetalsPink(endsInReview && lesson == lessons.back());

        const bool isUnlocked = ProfileExtension::IsLessonUnlocked(*page.profile, *lesson, *page.courseDefinition);
        const bool holdsOpenItem = std::ranges::any_of(
            lesson->orderedPlayableContent, [&](const auto& item) { return IsOpenAnyway(*page.profile, *item); });
        // Wider than progress: if progress opens lessons 0 and 1 and lesson 3 holds an assigned
        // item, 3 can be tapped too, yet latestUnlockedLesson stays at 1.
        button->SetLessonButtonUnlocked(isUnlocked || page.profile->lessonsUnlocked || holdsOpenItem);
        if (isUnlocked)
            latestUnlockedLesson = lesson;
        button->Button()->OnClick.Subscribe(this, [this, lesson] { LessonButtonClicked(lesson); });
    }
    currentLesson = latestUnlockedLesson;
}

void WorldPageController::ActivateBestLesson(const Lesson& lastPlayed)
{
    // Null when progress has unlocked no lesson of this unit; nothing is selected then.
    if (!currentLesson)
        return;
    // The unit is compared before ButtonOf runs, because a level from another unit would pick the
    // wrong flower here or lie beyond the list.
    const bool canReopen = lastPlayed && lastPlayed->parentUnitIdentifier == page.unitDefinition->identifier &&
                           ButtonOf(lastPlayed)->IsUnlocked();
    SelectLesson(canReopen ? lastPlayed : currentLesson);
}

void WorldPageController::LessonButtonClicked(const Lesson& lesson)
{
    // Another tap on the selected lesson does nothing once its cards exist, but the first tap on
    // it still opens it if the page was never activated.
    if (lesson != currentLesson || contentButtonList.isEmpty())
        SelectLesson(lesson);
}

void WorldPageController::SelectLesson(const Lesson& lesson)
{
    ButtonOf(currentLesson)->SetLessonButtonInteractive(false);
    currentLesson = lesson;
    ButtonOf(currentLesson)->SetLessonButtonInteractive(true);

    page.audioChannel->SetClip(currentLesson->labelAudio);
    page.audioChannel->Play();

    // Old stars go at once. If the latest unlocked lesson is selected, new ones come later, from a
    // card's unlock callback; otherwise they go on that lesson's flower now.
    Destroy(stars);
    if (currentLesson != latestUnlockedLesson)
        CreateStars(ButtonOf(latestUnlockedLesson)->Object(), LESSON_STARS_LOCAL_Y_OFFSET, LESSON_STARS_LOCAL_SCALE);
    RefreshContents();
}

void WorldPageController::RefreshContents()
{
    const ContentList& items = currentLesson->orderedPlayableContent;
    // Surplus cards go from the end, so the rest keep their level as index: with five cards and
    // three items, cards 4 and 3 are destroyed.
    while (contentButtonList.size() > std::ssize(items))
        DestroyObjectOf(contentButtonList.takeLast());

    const auto starred = LatestUnlockedContent();
    for (const auto& item : items) {
        // Gives null past the end, where a new card is appended. That card lands at its own level
        // only if the items come in level order without gaps.
        ContentButtonElement* card = contentButtonList.value(item->level);
        if (card) {
            card->HideContentCard();
        } else {
            card = contentButtonList.emplace_back(View().CreateContentButton(item->level));
            // Done only on creation, because a reused card keeps its mirrored scale and a second
            // flip would undo it.
            if (item->level >= FIRST_FLIPPED_CARD)
                card->FlipContentButton();
        }

        // The lambda holds the item's shared pointer, so the item is still alive when the
        // animation calls back.
        card->OnRefreshCard = {this, [this, card, item] { RefreshCard(*card, *item); }};
        // Whether this card gets stars is settled now; if starred is null, no item matches it.
        card->OnUnlockCard = {this, [this, card, hasStars = item == starred] {
                                  card->SetIconRotation(0);
                                  if (hasStars)
                                      CreateStars(card->Object(), CONTENT_STARS_LOCAL_Y_OFFSET,
                                                  CONTENT_STARS_LOCAL_SCALE);
                              }};
        // Drops the handler for the card's previous item; otherwise one tap would also raise that
        // item.
        card->Button()->OnClick.Unsubscribe(this);
        card->Button()->OnClick.Subscribe(
            this, [this, lesson = currentLesson, item] { OnContentClicked.Raise(lesson, item); });
    }
}

void WorldPageController::RefreshCard(ContentButtonElement& card, const ContentDefinition& item) const
{
    const Profile& profile = *page.profile;
    card.Object()->SetName(item.identifier);
    card.SetContentButtonIcon(WorldUtils::GetCardIcon(item));
    // This also ends the wait begun by HideContentCard, so it must run on every refresh, even if
    // the lock state is unchanged.
    card.SetContentButtonUnlocked(profile.lessonsUnlocked ||
                                  ProfileExtension::IsContentUnlocked(profile, item, *page.courseDefinition) ||
                                  IsOpenAnyway(profile, item));
    card.SetContentButtonComplete(ProfileExtension::IsContentComplete(profile, item));
    // The tilt lasts until the unlock callback turns the card back to 0.
    card.SetIconRotation(RandomSource::Range(MINIMUM_CONTENTCARD_ROTATION, MAXIMUM_CONTENTCARD_ROTATION));

    // Cars keep to their lane and direction; ants wander.
    if (std::dynamic_pointer_cast<AbcDefinition>(page.courseDefinition)) {
        card.SetRandomOffset(-12, 12, -25, 25);
        // A flip toggles the direction the card already has, which a reused card carries over from
        // its last item.
        if (RandomSource::Range(0, 2) == 1)
            card.FlipContentButton();
    } else {
        card.SetRandomOffset(-12, 12, -15, 15);
        card.SetCarColour();
    }
}

std::shared_ptr<ContentDefinition> WorldPageController::LatestUnlockedContent() const
{
    std::shared_ptr<ContentDefinition> latest;
    if (currentLesson != latestUnlockedLesson)
        return latest;
    for (const auto& item : currentLesson->orderedPlayableContent) {
        // The last match wins: with items unlocked, unlocked, locked, the second is returned.
        if (ProfileExtension::IsContentUnlocked(*page.profile, *item, *page.courseDefinition))
            latest = item;
    }
    return latest;
}

void WorldPageController::CreateStars(SceneObject* parent, float yOffset, float scale)
{
    // Keeps a single set of stars on the page, whichever parent held the previous one.
    Destroy(stars);
    stars = SceneObjectExtensions::CreateChild<SceneObject>(parent, WorldDefines::Resources::WORLD_STARS);
    stars->SetLocalPosition({0, yOffset, 0});
    stars->SetLocalScale({scale, scale, scale});
}

} // namespace Quillby
