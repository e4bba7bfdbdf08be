#include "app/routes/Routing.h"

namespace Quillby {

void Router::GoToHome()
{
    LogMissingScreen("HomeState");
}

void Router::GoToHomeWithOverview()
{
    LogMissingScreen("HomeState");
}

} // namespace Quillby
