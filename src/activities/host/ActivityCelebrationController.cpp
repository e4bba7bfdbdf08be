/*
 * Creates the celebration view, starts a countdown of the view's own duration, and sends both the
 * countdown and the skip button to Continue, where TryContinue lets only the first through.
 * SetCorrectImage needs the view, so Initialize has to come first.
 */
#include "activities/host/ActivityCelebrationController.h"

#include "content/model/activities/ActivityConfig.h"

namespace Quillby {

namespace {

SceneObject* BackgroundFor(const ActivityConfig* config, const ActivityCelebrationView& view)
{
    // Names are tested in this order, so one holding both ABC and ZEL gets the ABC background.
    // Only ZEL looks at the sub-type.
    if (!config || config->name.contains("ABC"))
        return view.ABCBackground();
    if (config->name.contains("MBM"))
        return view.MBMBackground();
    if (config->name.contains("ZEL"))
        return config->activitySubType == ActivitySubType::Alley ? view.ZELAlleyBackground()
                                                                 : view.ZELGardenBackground();
    return view.ABCBackground();
}

} // namespace

void ActivityCelebrationController::Initialize()
{
    activityCelebrationView = CreateChild<ActivityCelebrationView>("Phonics/ActivityCelebrationView");
    timer = Timer::SetTimeout(activityCelebrationView->ScreenDuration(), {this, [this] { Continue(); }});
    if (Button* skip = activityCelebrationView->SkipButton())
        skip->OnClick.Subscribe(this, &ActivityCelebrationController::Continue);
}

void ActivityCelebrationController::SetCorrectImage(const ActivityConfig* config)
{
    // Only switches one on; the other backgrounds keep their state.
    BackgroundFor(config, *activityCelebrationView)->SetActive(true);
}

void ActivityCelebrationController::Continue()
{
    if (activityCelebrationView->TryContinue())
        OnContinue.Raise();
}

} // namespace Quillby
