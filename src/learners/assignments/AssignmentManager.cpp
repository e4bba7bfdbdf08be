/*
 * Runs a poll that rearms itself for the active school learner: a round sends held reports,
 * fetches the assignment list and compares it with the list held from before. An assignment
 * missing from the new list counts as finished and waits in markedCompleteAssignment for a claim,
 * while a new one at the front can lead to a dialog that launches its first playable open item.
 * The allowNotifications flag gates the rounds: an announcement or celebration turns it off, and
 * the dialog's button turns it on again. Since the learner can change during an await, profile ids
 * are compared again before a fetched list is stored.
 */
#include "learners/assignments/AssignmentManager.h"

#include "content/ContentManager.h"
#include "core/CoreDefines.h"
#include "core/localisation/LocalisationDefines.h"
#include "core/modal/ModalController.h"
#include "core/router/Router.h"
#include "core/startup/AlreadyInitializedException.h"
#include "core/startup/Singleton.h"
#include "core/tasks/AssignmentTasks.h"
#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "engine/ui/Label.h"
#include "learners/account/AccountManager.h"
#include "toolkit/audio/AudioSystem.h"

#include <QScopeGuard>

namespace Quillby {
namespace {

constexpr auto ANNOUNCEMENT_SOUND = "Audio/new_assignment";

std::shared_ptr<Profile> ActiveProfile()
{
    return Singleton::Get().Account().ProfileStore().ActiveProfile();
}

/// A teacher's words are shown as they were typed, never as markup.
ModalArgs TeacherMessage(const QString& text)
{
    return {.body = Label::Escape(text)};
}

} // namespace

void AssignmentManager::InitializeAsync(SceneObject* dialogParent)
{
    if (std::exchange(isInitialized, true))
        throw AlreadyInitializedException{"AssignmentManager"};
    // Set before polling starts, because a poll may open a dialog under this parent.
    root = dialogParent;
    SetAllowNotifications(true);
}

void AssignmentManager::SetAllowNotifications(bool allow)
{
    // Asking for the state already in force leaves a running timer alone, so repeated calls do not
    // postpone the next poll.
    if (std::exchange(allowNotifications, allow) == allow)
        return;
    if (allow)
        StartPolling();
    else
        StopPolling();
}

void AssignmentManager::StartPolling()
{
    // A poll that opened a dialog may have armed a timer already when its button starts polling
    // again; stopping first keeps it to one timer.
    StopPolling();
    pollingTimer = Timer::SetTimeout(POLLING_TIMER, {Owner::App(), [this] { CheckForAssignmentNotifications(); }});
}

Task<> AssignmentManager::CheckForAssignmentNotifications()
{
    if (!allowNotifications)
        co_return;
    // Rearms on every exit below, early returns and exceptions included. If this round opens a
    // dialog, the timer is still armed, but its next round stops at the check above, before a
    // guard exists, and the chain rests until the button restarts it.
    const auto rearm = qScopeGuard([this] { StartPolling(); });
    const AccountManager& account = Singleton::Get().Account();
    if (!account.HasUser() || !account.IsSchoolUser() || !FollowActiveProfile())
        co_return;
    const bool isReportedLate = co_await SendHeldReports();
    // The pupil may have signed out while the reports were on their way.
    if (account.HasUser() && FollowActiveProfile())
        co_await FetchAssignments(isReportedLate);
}

Task<bool> AssignmentManager::SendHeldReports()
{
    bool isActiveLearnersTaken = false;
    // The store's learners may change while a report is on its way.
    for (const auto learners = Singleton::Get().Account().ProfileStore().Profiles(); const auto& learner : learners) {
        if (learner && !learner->assignmentReports.empty()) {
            // Awaited before the flag is combined, so that one success does not keep the other
            // learners' reports from being sent.
            const bool isTaken = co_await AssignmentActivityCompleteTask::Resend(learner);
            isActiveLearnersTaken = isActiveLearnersTaken || (isTaken && learner->id == profileId);
        }
    }
    co_return isActiveLearnersTaken;
}

Task<> AssignmentManager::UpdateAssignmentProgress(QString contentId)
{
    if (!FollowActiveProfile())
        co_return;
    // One item can be set in several assignments. If two of them have it open, both entries go
    // into the same report.
    RecordList<AssignmentActivity> finished;
    for (const auto& assignment : assignments) {
        for (const auto& item : assignment->assignmentActivities) {
            if (IsOpen(*item) && item->identifier == contentId)
                finished.push_back(item);
        }
    }
    if (!finished.empty())
        co_await AssignmentActivityCompleteTask::Execute(std::move(finished), ActiveProfile());
    // Runs even when nothing was reported. An assignment that drops out of the list here is marked
    // as finished, but its celebration waits for ClaimNextAssigmentReward.
    co_await Refresh();
}

bool AssignmentManager::HasOpenItem(const QString& contentId) const
{
    // The held list may still be that of the previous learner, and this const method cannot reset
    // it, so it answers false until a poll or progress update has followed the change.
    if (const auto profile = ActiveProfile(); !profile || profile->id != profileId)
        return false;
    return std::ranges::any_of(assignments, [&](const auto& assignment) {
        return std::ranges::any_of(assignment->assignmentActivities,
                                   [&](const auto& item) { return IsOpen(*item) && item->identifier == contentId; });
    });
}

bool AssignmentManager::IsOpen(const AssignmentActivity& item) const
{
    if (item.completed)
        return false;
    // A report still held with the learner closes the item at once, though the backend's completed
    // flag is still false. Without a profile that flag alone decides.
    const auto profile = ActiveProfile();
    return !profile || std::ranges::find(profile->assignmentReports, item.id, &AssignmentActivity::id) ==
                           profile->assignmentReports.end();
}

void AssignmentManager::ClaimNextAssigmentReward()
{
    if (markedCompleteAssignment.empty())
        return;
    SetAllowNotifications(false);

    std::shared_ptr<Assignment> celebrated;
    // The list is emptied as it is read, so a finished assignment is claimed once. With 3 and 5
    // finished and 5 announced, 5 is celebrated and 3 is dropped silently.
    for (const auto& finished : std::exchange(markedCompleteAssignment, {})) {
        if (IsAnnounced(*finished))
            celebrated = finished;
    }
    if (celebrated)
        ShowCelebrationModal(celebrated);
    else
        SetAllowNotifications(true);
}

bool AssignmentManager::FollowActiveProfile()
{
    const auto profile = ActiveProfile();
    if (profile && profile->id != profileId)
        ResetProfileAndAssignmentData(profile->id);
    return profile != nullptr;
}

void AssignmentManager::ResetProfileAndAssignmentData(int newProfileId)
{
    // Both lists must go together with the id: otherwise MarkRewards would find the former
    // learner's assignments missing from the new learner's list and take them for finished.
    assignments.clear();
    markedCompleteAssignment.clear();
    profileId = newProfileId;
}

Task<> AssignmentManager::FetchAssignments(bool claimsRewards)
{
    if (!co_await Refresh())
        co_return;
    if (claimsRewards)
        ClaimNextAssigmentReward();
    // A celebration opened just above has turned allowNotifications off, which keeps an
    // announcement from opening over it. The front assignment alone is tested, so nothing is
    // searched once it has been announced.
    if (allowNotifications && !assignments.empty() && !IsAnnounced(*assignments.front()))
        FindValidAssignmentActivityAndDisplayModal();
}

Task<bool> AssignmentManager::Refresh()
{
    // Remembered before the await, so that a list which arrives after a switch of learner is
    // discarded.
    const int askedFor = profileId;
    const auto updated = co_await GetAssignmentsTask::Execute(false);
    if (const auto profile = ActiveProfile(); !updated || !profile || profile->id != askedFor)
        co_return false;
    // Must come before the replacement, since it needs the old list. Holding 3 and 5 and receiving
    // 5 and 8 marks 3 as finished; an empty list marks both.
    MarkRewards(*updated);
    assignments = *updated;
    co_return true;
}

void AssignmentManager::MarkRewards(const RecordList<Assignment>& updatedAssignments)
{
    for (const auto& held : assignments) {
        if (std::ranges::find(updatedAssignments, held->id, &Assignment::id) == updatedAssignments.end())
            markedCompleteAssignment.push_back(held);
    }
}

bool AssignmentManager::IsAnnounced(const Assignment& assignment) const
{
    // Compared by id, so that the same assignment in a later fetched list still matches.
    return activeAssignment && activeAssignment->id == assignment.id;
}

void AssignmentManager::FindValidAssignmentActivityAndDisplayModal()
{
    for (const auto& assignment : assignments) {
        if (assignment->completed)
            continue;
        // An item that this app does not know is passed over for the next one that it can play.
        std::optional<LaunchData> launchData;
        for (const auto& item : assignment->assignmentActivities) {
            // A failed lookup leaves launchData empty and the loop goes on; the first success ends
            // it, and that item is the one launched.
            if (IsOpen(*item) && (launchData = FetchLaunchReferences(*item)))
                break;
        }
        if (!launchData)
            continue;
        // Behind one that is passed over, it would otherwise be announced again at every poll.
        if (!IsAnnounced(*assignment)) {
            SetAllowNotifications(false);
            DisplayAssignmentNotificationModal(assignment, *launchData);
        }
        return;
    }
    // Each poll comes here again, and says so only of a list it has not seen.
    QList<int> ids;
    for (const auto& assignment : assignments)
        ids << assignment->id;
    // The order counts too: after 3, 5 the same list stays quiet, while 5, 3 warns again.
    if (std::exchange(unplayableAssignments, ids) != ids)
        Log::Warning("Unable to find a valid assignment");
}

std::optional<LaunchData> AssignmentManager::FetchLaunchReferences(const AssignmentActivity& assignmentActivity)
{
    // The catalogue does not change while the app runs.
    if (unknownItems.contains(assignmentActivity.identifier))
        return std::nullopt;
    if (const auto found = Singleton::Get().Content().GetLessonAndActivityByIdentifier(assignmentActivity.identifier))
        return LaunchData{found->lesson, found->content};
    // Kept across a change of learner, as it depends on the catalogue and not on who is playing.
    unknownItems.insert(assignmentActivity.identifier);
    Log::Warning("Could not find content in app related to identifier {0}", assignmentActivity.identifier);
    return std::nullopt;
}

void AssignmentManager::DisplayAssignmentNotificationModal(const std::shared_ptr<Assignment>& assignment,
                                                           const LaunchData& launchData)
{
    PlayAudio(ANNOUNCEMENT_SOUND);
    activeAssignment = assignment;
    // The launch data is captured by value, because the caller's local is gone when the button is
    // pressed.
    DisplayModal(
        TeacherMessage(assignment->startMessage),
        LocalisationDefines::Get(Keys::AssignmentManager::NewAssignmentModalButton),
        [this, launchData] {
            SetAllowNotifications(true);
            Singleton::Get().Router().GoToWorldViewAndLaunchActivity(launchData, 0);
        },
        false);
}

void AssignmentManager::ShowCelebrationModal(const std::shared_ptr<Assignment>& assignment)
{
    DisplayModal(
        TeacherMessage(assignment->endMessage),
        LocalisationDefines::Get(Keys::AssignmentManager::FinishedAssignmentModalButton),
        [this, assignment] {
            // Cleared only if it still is the celebrated one, so that an assignment announced
            // since then stays known.
            if (IsAnnounced(*assignment))
                activeAssignment = nullptr;
            SetAllowNotifications(true);
        },
        true);
}

void AssignmentManager::DisplayFailedLoginModal(Callback<> onConfirm)
{
    DisplayModal(
        {.body = LocalisationDefines::Get(Keys::DeepLinkFailedModal::Body), .isPortrait = true},
        LocalisationDefines::Get(Keys::DeepLinkFailedModal::Confirm), [onConfirm] { onConfirm(); }, true);
}

void AssignmentManager::PlayAudio(const QString& audioName)
{
    // A missing clip is skipped, and the dialog opens without sound.
    if (const AudioClip clip = Resources::Find(audioName, {"ogg", "wav", "flac"}))
        AudioSystem::Require().GetFreeChannel()->PlayOneShot(clip);
}

void AssignmentManager::DisplayModal(ModalArgs modalArgs, const QString& buttonText, Action onClick, bool dismisses)
{
    modalArgs.hasTitle = false;
    modalArgs.buttons = {{.text = buttonText,
                          .color = CoreDefines::Colors::Purple,
                          .action = std::move(onClick),
                          .dismisses = dismisses}};
    modalController = ModalController::OpenSelfClosing(root, std::move(modalArgs));
}

void AssignmentManager::DestroyModal()
{
    DestroyObjectOf(modalController);
}

} // namespace Quillby
