#pragma once

// What each screen state is opened with. The records stand here, below the screens, so that the Router can build them;
// a screen gives its record the short name with `using Args = ...`.

#include "engine/base/Types.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace Quillby {

class ContentDefinition;
class CourseDefinition;
class LessonDefinition;

/// An item and the lesson that it belongs to.
using LaunchData = std::pair<std::shared_ptr<LessonDefinition>, std::shared_ptr<ContentDefinition>>;

struct WorldStateArgs {
    std::shared_ptr<CourseDefinition> course;
    int worldStartPage = 0;
    /// Launched at once, in place of showing the map first.
    std::optional<LaunchData> autoLaunchActivityData;
    bool shouldUseLatestUnlock = true;
};

enum class FreePlayTab { Games, Music, Book, Rewards };

struct FreePlayStateArgs {
    std::vector<std::shared_ptr<CourseDefinition>> courseDefinitions;
    FreePlayTab tab = FreePlayTab::Games;
};

/// Passing it opens home with the learner picker.
struct HomeStateArgs {};

enum class DashboardSubStates { None, Home, Account, Profiles, Help, Settings, Content };

struct ParentsStateArgs {
    DashboardSubStates substate = DashboardSubStates::None;
    /// Runs when the parents' area is left. The screen that gave it is gone by then, so it must not refer to it.
    Action onBack;
};

enum class OnboardingStates { Welcome = 0, Login = 3, AccountOverview = 4, Register = 5 };

struct OnboardingStateArgs {
    OnboardingStates state = OnboardingStates::Welcome;
    Action onBack;
};

struct LoginStateArgs {
    bool includeBackButton = false;
    bool includeRegistrationButton = false;
    bool includeSkipButton = false;
    Action onBack;
};

struct EnvironmentSelectStateArgs {};

struct SchoolOnboardingStateArgs {};

} // namespace Quillby
