#pragma once

#include "core/modal/ModalArgs.h"
#include "core/router/ScreenArgs.h"
#include "engine/async/Event.h"
#include "engine/async/Task.h"
#include "learners/account/Assignment.h"
#include "toolkit/utils/Timer.h"

#include <QPointer>
#include <QSet>

namespace Quillby {

class ModalController;
class SceneObject;

/// Polls a school learner's classroom assignments, announces a new one, reports its items as they are
/// completed, and celebrates its end. An assignment is finished once it has left the backend's list.
///
/// A report that does not arrive is kept with the learner and sent before each poll; the end of an assignment that
/// such a late report finishes is celebrated at that poll.
///
/// Polling rests while an announcement or a celebration is open. Each dialog's button closes that dialog.
class AssignmentManager {
public:
    static constexpr float POLLING_TIMER = 10;

    /// Starts polling. `root` becomes the parent of the dialogs.
    void InitializeAsync(SceneObject* root);

    /// The active learner's assignments as last fetched, in the backend's order.
    const RecordList<Assignment>& Assignments() const { return assignments; }
    /// The one announced last, until its celebration.
    const std::shared_ptr<Assignment>& ActiveAssignment() const { return activeAssignment; }
    /// Whether one of the active learner's assignments has the item still to do. What a teacher sets is
    /// playable whatever the learner's own progress.
    bool HasOpenItem(const QString& contentId) const;

    bool AllowNotifications() const { return allowNotifications; }
    /// Starts or stops the polling.
    void SetAllowNotifications(bool allow);

    /// One poll. It sends nothing unless a school user is stored and a learner is active.
    Task<> CheckForAssignmentNotifications();

    /// Reports a completed item for every assignment that has it open. The report is kept with the learner until the
    /// backend has it, and a failure shows nothing. It always ends normally, so that the caller goes on to record the
    /// learner's progress.
    Task<> UpdateAssignmentProgress(QString contentId);
    /// Celebrates the announced assignment if it has finished; other finished ones pass silently.
    void ClaimNextAssigmentReward();

    void DisplayFailedLoginModal(Callback<> onConfirm = {});
    /// Closes the dialog last opened here.
    void DestroyModal();

private:
    void StartPolling();
    void StopPolling() { pollingTimer.Stop(); }

    /// False without an active learner. The held assignments belong to one learner, and go when it changes.
    bool FollowActiveProfile();
    void ResetProfileAndAssignmentData(int newProfileId);
    /// The reports that the learners hold from earlier, sent before a poll. Yields whether the backend took any of
    /// the held learner's, which may have finished an assignment.
    Task<bool> SendHeldReports();
    Task<> FetchAssignments(bool claimsRewards);
    /// False when no list for the held learner arrived, which changes nothing.
    Task<bool> Refresh();
    void MarkRewards(const RecordList<Assignment>& updatedAssignments);
    bool IsAnnounced(const Assignment& assignment) const;
    /// Neither completed on the backend nor reported from this device.
    bool IsOpen(const AssignmentActivity& item) const;

    void FindValidAssignmentActivityAndDisplayModal();
    /// None, with a warning the first time only, for an item that this app does not know.
    std::optional<LaunchData> FetchLaunchReferences(const AssignmentActivity& assignmentActivity);
    void DisplayAssignmentNotificationModal(const std::shared_ptr<Assignment>& assignment,
                                            const LaunchData& launchData);
    void ShowCelebrationModal(const std::shared_ptr<Assignment>& assignment);
    static void PlayAudio(const QString& audioName);
    /// Gives the dialog its one button.
    /// A dialog with one button, which Esc presses too when it `dismisses` rather than leads on.
    void DisplayModal(ModalArgs modalArgs, const QString& buttonText, Action onClick, bool dismisses);

    RecordList<Assignment> assignments;
    std::shared_ptr<Assignment> activeAssignment;
    RecordList<Assignment> markedCompleteAssignment; ///< Finished, and waiting for the claim.
    bool allowNotifications = false;
    bool isInitialized = false;
    QPointer<ModalController> modalController;
    QPointer<SceneObject> root;
    Timer pollingTimer{POLLING_TIMER};
    int profileId = -1;
    QSet<QString> unknownItems;
    QList<int> unplayableAssignments; ///< The list last found to hold nothing to announce.
};

} // namespace Quillby
