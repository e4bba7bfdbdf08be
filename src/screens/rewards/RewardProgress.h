#pragma once

// How far a learner who has just finished a unit has come towards a course's next reward.

#include "content/model/catalogue/CourseDefinition.h"

#include <optional>

namespace Quillby {

struct Profile;

class RewardProgress {
public:
    RewardProgress(std::shared_ptr<Quillby::RewardDefinition> definition, int current, int requirement,
                   int previousUnlocked);

    /// Nothing while the item's unit is unfinished, or when no reward is left to earn.
    static std::optional<RewardProgress> GetRewardProgress(const CourseDefinition& course, const Profile& profile,
                                                           const ContentDefinition& lastCompletedContent);

    bool IsUnlocked() const { return current == requirement; }
    /// From 0 to 1.
    float PercentageComplete() const;
    /// These two count units from the previous reward; for a reward just unlocked, from the start of the course.
    int CurrentNormalizedProgress() const { return current; }
    int NormalizedUnlockRequirement() const { return requirement; }
    const Quillby::RewardDefinition& RewardDefinition() const { return *definition; }
    /// Includes a reward just unlocked.
    int PreviousUnlockedCount() const { return previousUnlocked; }

private:
    std::shared_ptr<Quillby::RewardDefinition> definition;
    int current;
    int requirement;
    int previousUnlocked;
};

} // namespace Quillby
