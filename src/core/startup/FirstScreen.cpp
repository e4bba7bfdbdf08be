/*
 * Decides where a launch leads, from facts gathered beforehand, and how far a learner's course
 * preference has moved. Neither function changes its input; the caller stores the new preference.
 */
#include "core/startup/FirstScreen.h"

#include "content/model/catalogue/CourseDefinition.h"
#include "learners/progress/ProfileExtension.h"

namespace Quillby {

FirstScreen ChooseFirstScreen(const LaunchFacts& facts)
{
    // Tested first, as a device without learners would otherwise go to EnvironmentSelect with its
    // session still open.
    if (facts.hasLogoutFlag && facts.userStatus != UserStatus::Missing)
        return FirstScreen::SignOut;
    if (facts.learnerCount == 0 || facts.userStatus == UserStatus::Guest)
        return FirstScreen::EnvironmentSelect;
    // A registered user with three learners but no progress falls through to Course.
    if (facts.userStatus == UserStatus::Registered && facts.learnerCount > 1 && facts.hasProgress)
        return FirstScreen::WelcomeBack;
    return FirstScreen::Course;
}

CoursePreference AdvanceCoursePreference(const Profile& learner,
                                         const std::vector<std::shared_ptr<CourseDefinition>>& courses)
{
    auto preference = static_cast<CoursePreference>(learner.coursePreference);
    while (preference != CoursePreference::None && preference != CoursePreference::Complete) {
        const auto course = std::ranges::find(courses, preference, &CourseDefinition::CoursePreferenceIdentifier);
        // A preference that matches no listed course ends the search with None.
        if (course == courses.end())
            return CoursePreference::None;
        if (!ProfileExtension::HasProfileCompletedCourse(learner, **course))
            break;
        // Relies on consecutive enumerator values, with Complete right after the last course. If
        // the course at 1 is completed and that at 2 is not, the result is 2.
        preference = static_cast<CoursePreference>(static_cast<int>(preference) + 1);
    }
    return preference;
}

} // namespace Quillby
