#pragma once

// What a launch opens when no link has chosen a screen.

#include "content/model/catalogue/CoursePreference.h"
#include "learners/account/AccountManager.h"

namespace Quillby {

class CourseDefinition;

enum class FirstScreen {
    /// The home-or-school choice, while the school session that was left open is ended, whether or not the backend
    /// can be reached.
    SignOut,
    EnvironmentSelect,
    /// Home with the learner picker.
    WelcomeBack,
    /// The first learner's course.
    Course,
};

struct LaunchFacts {
    UserStatus userStatus = UserStatus::Missing;
    int learnerCount = 0;
    /// Some learner has completed some item.
    bool hasProgress = false;
    bool hasLogoutFlag = false;
};

FirstScreen ChooseFirstScreen(const LaunchFacts& facts);

/// The learner's course preference, moved on past every course that they have completed.
CoursePreference AdvanceCoursePreference(const Profile& learner,
                                         const std::vector<std::shared_ptr<CourseDefinition>>& courses);

} // namespace Quillby
