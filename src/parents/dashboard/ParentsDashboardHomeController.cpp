/*
 * Wires the Home tab's buttons: contact is passed up through `OnContactUs` for the dashboard to
 * answer, while the store page and the learning programme go through the grown-up gate.
 */
#include "parents/dashboard/ParentsDashboardHomeController.h"

#include "core/analytics/AnalyticsClient.h"
#include "core/router/Router.h"
#include "core/startup/Singleton.h"
#include "engine/device/UrlOpener.h"
#include "parents/ParentsDefines.h"
#include "parents/dashboard/ParentsDashboardHomeView.h"

namespace Quillby {

namespace {

// Runs as the gate's success callback, so a tap that ends at the gate logs no event.
void OpenStorePage()
{
    Singleton::Get().Analytics().LogEvent(AnalyticsClient::Events::ReviewUs);
    UrlOpener::Open(Singleton::Get().Router().UrlConfig().androidStoreUrl);
}

} // namespace

void ParentsDashboardHomeController::Initialize()
{
    const auto* view = CreateChild<ParentsDashboardHomeView>(ParentsDefines::Resources::PARENTS_DASHBOARD_HOME_VIEW);
    const AppUrlConfig& links = Singleton::Get().Router().UrlConfig();
    view->ContactButton()->OnClick.Subscribe(this, [this] { OnContactUs.Raise(); });
    view->RateButton()->OnClick.Subscribe(this, [this] { HandleParentGate(OpenStorePage); });
    // The address is copied into the action now, when the tab is built.
    view->LearningProgramButton()->OnClick.Subscribe(this, GatedLink(links.learningProgramUrl));
}

} // namespace Quillby
