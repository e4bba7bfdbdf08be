/*
 * Creates the environment choice view and turns its two button clicks into the controller's own
 * events, so that the owner decides where each choice leads and never handles the buttons.
 */
#include "onboarding/environment/EnvironmentSelectController.h"

#include "onboarding/environment/EnvironmentSelectDefines.h"
#include "onboarding/environment/EnvironmentSelectView.h"

namespace Quillby {

void EnvironmentSelectController::Initialize()
{
    const auto* view = CreateChild<EnvironmentSelectView>(EnvironmentSelectDefines::Resources::ENVIRONMENT_SELECT_VIEW);
    view->HomeEnvironmentButton()->OnClick.Subscribe(this, [this] { OnHomeEnvironmentSelect.Raise(); });
    view->SchoolEnvironmentButton()->OnClick.Subscribe(this, [this] { OnSchoolEnvironmentSelect.Raise(); });
}

} // namespace Quillby
