#pragma once

#include "learners/account/Activity.h"
#include "learners/account/AssignmentActivity.h"
#include "learners/account/IncorrectWord.h"

namespace Quillby {

/// One learner: name, settings, completed items, missed words and unsent assignment reports. ProfileExtension has the
/// rules that derive completion and unlocking from it.
struct Profile : IWebData {
    static const RecordSchema& TypeSchema();
    const RecordSchema& Schema() const override { return TypeSchema(); }

    /// Two records with the same name and creation time are the same learner.
    bool Equals(const Profile* other) const;

    void SetLastPlayedActivity(const QString& identifier);
    /// For an item opened from outside the course map; ResetLastPlayedActivity() undoes it.
    void SetModalLastPlayedActivity(const QString& identifier);
    void ResetLastPlayedActivity();

    /// Appends the word, or counts one more miss when it was missed in the same activity before.
    void AddIncorrectWord(const std::shared_ptr<IncorrectWord>& word);

    /// The record of that completed item, or none.
    std::shared_ptr<Activity> FindActivity(const QString& identifier) const;
    /// The first record of that word in that activity configuration, or none.
    std::shared_ptr<IncorrectWord> FindIncorrectWord(const QString& identifier, const QString& word) const;

    QString name;
    QString avatar;
    int coursePreference = 0;     ///< A CoursePreference value.
    bool lessonsUnlocked = false; ///< Opens every lesson whatever the progress.
    bool gameRoomVisible = true;  ///< False locks the games of free play.
    QString lastCompletedActivity;
    QString lastPlayedActivity; ///< The course map opens on this item.
    QString lastPlayedActivityBeforeModal;
    RecordList<Activity> activities; ///< In the order of completion.
    RecordList<IncorrectWord> incorrectWords;
    /// Items of a teacher's assignments that the learner has finished and the backend has not yet heard of.
    RecordList<AssignmentActivity> assignmentReports;
    DateTime createdAt;
    DateTime updatedAt;
    DateTime resetAt; ///< When the backend last cleared the learner's progress.
};

} // namespace Quillby
