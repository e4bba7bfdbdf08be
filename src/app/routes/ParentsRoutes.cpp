#include "app/routes/Routing.h"

namespace Quillby {

void Router::GoToParents(DashboardSubStates /*substate*/, Action /*onBack*/)
{
    LogMissingScreen("ParentsState");
}

} // namespace Quillby
