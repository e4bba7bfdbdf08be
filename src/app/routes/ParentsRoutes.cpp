/*
 * Opens the parents' screen at a chosen substate for a stored account, and tells by its class
 * whether a given screen is that one.
 */
#include "app/routes/Routing.h"
#include "parents/ParentsState.h"

namespace Quillby {

void Router::GoToParents(DashboardSubStates substate, Action onBack)
{
    GoToAccountState<ParentsState>(ParentsStateArgs{.substate = substate, .onBack = std::move(onBack)});
}

bool Router::IsGrownUpsArea(const Behaviour* screen)
{
    // The cast gives null for a null pointer too, so having no screen counts as being outside the
    // area.
    return qobject_cast<const ParentsState*>(screen) != nullptr;
}

} // namespace Quillby
