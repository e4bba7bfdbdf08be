/*
 * Plays a chain of sub-games as if it were one activity. SetSteps keeps the playable steps and
 * initialises the first game, and Begin uncovers and starts it. Each completion covers the screen,
 * replaces the game with the next and uncovers again, until the last one completes the whole.
 * currentEntry, currentAbstractActivity and configListIndex describe the step in play and have to
 * move on together.
 */
#include "activities/review/AbstractMultiGame.h"

#include "activities/framework/BackgroundMusic.h"
#include "activities/host/ActivityView.h"
#include "content/model/activities/ReviewWordCountConfig.h"
#include "engine/assets/AssetJson.h"
#include "engine/base/Log.h"
#include "toolkit/hierarchy/SceneObjectExtensions.h"
#include "toolkit/tween/AnimationCollection.h"

#include <numeric>

namespace Quillby {

namespace {
constexpr float COVER_DELAY_SECONDS = 0.5F;
constexpr float COVER_FADE_SECONDS = 1;
} // namespace

int AbstractMultiGame::WordCount() const
{
    // Steps of 4, 3 and 5 words give 12; steps that SetSteps rejected are not counted.
    return std::accumulate(activityConfigs.begin(), activityConfigs.end(), 0,
                           [](int sum, const ActivityConfigData& step) { return sum + step.wordCount; });
}

void AbstractMultiGame::SetHelpButton(SceneObject* button)
{
    // Remembered as well as passed on, because each later sub-game has to be given it anew.
    helpButton = button;
    if (currentAbstractActivity)
        currentAbstractActivity->SetHelpButton(helpButton);
}

void AbstractMultiGame::Begin()
{
    // With no game to play, the review cannot be played either: it must not count as done.
    if (activityConfigs.empty())
        Abandon();
    else
        BeginNextActivity();
}

void AbstractMultiGame::SetBackgroundAudioToggle(ActivityView& activityView, bool isMuted)
{
    if (currentAbstractActivity)
        BackgroundMusic::SetMuted(*currentAbstractActivity, isMuted);
    activityView.ShowMusicOn(!isMuted);
}

void AbstractMultiGame::SetSteps(std::vector<ActivityConfigData> steps)
{
    for (ActivityConfigData& step : steps) {
        // Only steps with an entry are kept, which is why InitializeNextActivity can use the
        // result of EntryFor without a null check.
        if (EntryFor(step))
            activityConfigs.push_back(std::move(step));
        else
            Log::Error("AbstractMultiActivity; Unsupported activity type: {0}", EnumName(step.activityType));
    }
    if (!activityConfigs.empty())
        InitializeNextActivity();
}

const MultiActivityListItem* AbstractMultiGame::EntryFor(const ActivityConfigData& step) const
{
    const auto found = std::ranges::find(activityList, step.activityType, &MultiActivityListItem::ActivityType);
    return found == activityList.end() ? nullptr : *found;
}

void AbstractMultiGame::InitializeNextActivity()
{
    const ActivityConfigData& step = activityConfigs[configListIndex];
    currentEntry = EntryFor(step);

    currentAbstractActivity =
        SceneObjectExtensions::CreateChild<AbstractActivity>(gameRoot, currentEntry->AbstractActivity());
    // Subscribed before Initialize, so that nothing the game reports from there on is lost.
    currentAbstractActivity->OnComplete.Subscribe(this, &AbstractMultiGame::CompleteCurrentActivity);
    // A report of none is a sub-game starting a round of its own again: it lights no star of the chain's.
    currentAbstractActivity->OnProgress.Subscribe(this, [this](int currentIndex) {
        if (currentIndex > 0)
            MultiGameProgress();
    });
    currentAbstractActivity->OnAbandoned.Subscribe(this, [this] { Abandon(); });

    const auto config = AssetJson::LoadResource<ActivityConfig>(ReviewResourceDefines::REUSABLE_ACTIVITIES +
                                                                EnumName(step.activityType));
    // The file found by the type's name holds the reusable settings; the step's own values are
    // laid over them before the game sees the configuration.
    config->UpdateValues(step);
    // This also starts the game's music, unless it is muted.
    currentAbstractActivity->Initialize(config);
}

void AbstractMultiGame::BeginNextActivity()
{
    ShowProps(true);
    // The game begins only when the cover has faded, not while it is still hidden.
    TransitionAnimation(true, {this, [this] { currentAbstractActivity->Begin(); }});
}

void AbstractMultiGame::CompleteCurrentActivity()
{
    currentAbstractActivity->OnComplete.Unsubscribe(this);
    BackgroundMusic::End(*currentAbstractActivity);
    // With two steps, the first completion makes the index 1 and covers the screen for the change;
    // the second makes it 2, equal to the size, and completes the chain with the last game left in
    // place.
    if (++configListIndex == activityConfigs.size())
        Complete();
    else
        TransitionAnimation(false, {this, [this] { ChangeActivity(); }});
}

void AbstractMultiGame::ChangeActivity()
{
    // Must come before InitializeNextActivity, which replaces currentEntry and with it the list of
    // props to hide.
    ShowProps(false);
    currentAbstractActivity->Object()->SetActive(false);
    DestroyObjectOf(currentAbstractActivity.data());
    try {
        InitializeNextActivity();
    } catch (const std::exception& error) {
        // The index was already advanced on completion, so it names the step that failed to start.
        Log::Error("Unable to play {0}: {1}", activityConfigs[configListIndex].name, error.what());
        Abandon();
        return;
    }
    SetHelpButton(helpButton);
    BeginNextActivity();
}

void AbstractMultiGame::MultiGameProgress()
{
    // Counts reports across the chain instead of passing on the sub-game's number: after a first
    // game reporting 1, 2 and 3, the next game's 1 becomes 4.
    Progress(++multiGameIndex);
}

void AbstractMultiGame::ShowProps(bool areShown) const
{
    for (SceneObject* prop : currentEntry->ActivityProps())
        prop->SetActive(areShown);
}

void AbstractMultiGame::TransitionAnimation(bool isShowingGame, Callback<> onComplete)
{
    transitionImage->SetActive(true);
    const auto sequence = std::make_shared<SequencedAnimation>();
    // Uncovering starts at once and takes 1 second; covering first leaves the finished game in
    // view for 0.5 seconds, so it takes 1.5 in all.
    sequence->Wait(isShowingGame ? 0 : COVER_DELAY_SECONDS)
        .FadeTo(transitionImage, isShowingGame ? 0.0F : 1.0F, COVER_FADE_SECONDS);
    // Kept in a member, since the animation goes on after this method has returned.
    transitionAnimation = sequence;
    transitionAnimation->Play(std::move(onComplete));
}

} // namespace Quillby
