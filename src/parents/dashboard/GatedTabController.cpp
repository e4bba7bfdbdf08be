/*
 * Puts the grown-up gate in front of links and other actions: the action is handed over as the
 * gate's success callback, and the gate is opened with the tab's `subState`.
 */
#include "parents/dashboard/GatedTabController.h"

#include "engine/device/UrlOpener.h"
#include "screens/gate/ParentsGateController.h"

namespace Quillby {

void GatedTabController::HandleParentGate(const Action& onSuccess)
{
    ParentsGateController::OpenSelfClosing(Object(), subState, onSuccess);
}

Action GatedTabController::GatedLink(QString url)
{
    return [this, url = std::move(url)] { HandleParentGate([url] { UrlOpener::Open(url); }); };
}

} // namespace Quillby
