/*
 * Counts the course's finished units, finds the lowest reward requirement not yet passed, and
 * measures the count from the highest one already passed.
 */
#include "screens/rewards/RewardProgress.h"

#include "learners/progress/ProfileExtension.h"

namespace Quillby {

RewardProgress::RewardProgress(std::shared_ptr<Quillby::RewardDefinition> definition, int current, int requirement,
                               int previousUnlocked)
    : definition(std::move(definition)), current(current), requirement(requirement), previousUnlocked(previousUnlocked)
{
}

float RewardProgress::PercentageComplete() const
{
    return requirement > 0 ? static_cast<float>(current) / static_cast<float>(requirement) : 0;
}

std::optional<RewardProgress> RewardProgress::GetRewardProgress(const CourseDefinition& course, const Profile& profile,
                                                                const ContentDefinition& lastCompletedContent)
{
    const auto isComplete = [&](const auto& unit) { return ProfileExtension::IsUnitComplete(profile, *unit); };
    if (!isComplete(course.GetUnitDefinition(lastCompletedContent.parentUnitIdentifier)))
        return std::nullopt;
    const auto completedUnits = static_cast<int>(std::ranges::count_if(course.units, isComplete));

    std::shared_ptr<Quillby::RewardDefinition> nearest;
    int unlocked = 0;
    int base = 0;
    for (const auto& reward : course.rewards) {
        const int needed = reward->unlockRequirement;
        if (needed <= completedUnits)
            ++unlocked;
        // A requirement that is met exactly does not count as passed, so a reward at 8 is still
        // the nearest at 8 units and its unlocking can be shown.
        if (needed < completedUnits)
            base = std::max(base, needed);
        else if (!nearest || needed < nearest->unlockRequirement)
            nearest = reward;
    }
    if (!nearest)
        return std::nullopt;
    // With rewards at 3 and 8, five units give 2 of 5 with one unlocked. Eight units would give 5
    // of 5, but the base is dropped and they give 8 of 8 with two unlocked.
    if (nearest->unlockRequirement == completedUnits)
        base = 0;
    return RewardProgress{nearest, completedUnits - base, nearest->unlockRequirement - base, unlocked};
}

} // namespace Quillby
