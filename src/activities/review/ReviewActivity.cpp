/*
 * Turns a review's configuration into the steps that the base class plays. The number in the
 * configuration's name picks the unit, the planner combines that unit with the active learner's
 * missed words, and its result goes to SetSteps. A plain activity configuration is refused.
 */
#include "activities/review/ReviewActivity.h"

#include "activities/review/ReviewPlanner.h"
#include "content/ContentManager.h"
#include "content/model/activities/ReviewConfig.h"
#include "core/startup/Singleton.h"
#include "engine/base/Errors.h"
#include "learners/account/AccountManager.h"
#include "learners/account/Profile.h"

namespace Quillby {

void ReviewActivity::Initialize(std::shared_ptr<ReviewConfig> config)
{
    const auto course = Singleton::Get().Content().GetDefinitionByType<AbcDefinition>();
    // Names count from 1 and the list from 0, so "ABC_Unit_3_Review" gives index 2, and a name
    // without a number gives -1, which is refused below.
    const int unitIndex = ReviewPlanner::UnitNumberOf(*config) - 1;
    if (!course || unitIndex < 0 || unitIndex >= std::ssize(course->units))
        throw ArgumentException("The review " + config->name + " belongs to no unit of the alphabet course.");

    const auto learner = Singleton::Get().Account().ProfileStore().ActiveProfile();
    const auto missed = learner ? learner->incorrectWords : ReviewPlanner::IncorrectWords{};
    SetSteps(ReviewPlanner{*config, *course->units[unitIndex], missed}.Steps());
}

void ReviewActivity::Initialize(std::shared_ptr<ActivityConfig> config)
{
    throw ArgumentException("The configuration " + config->name + " is not a review's.");
}

} // namespace Quillby
