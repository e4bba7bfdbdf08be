/*
 * Opens the home screen for a stored account, passing it a HomeStateArgs only when the overview is
 * asked for.
 */
#include "app/routes/Routing.h"
#include "screens/home/HomeState.h"

namespace Quillby {

void Router::GoToHome()
{
    GoToAccountState<HomeState>();
}

void Router::GoToHomeWithOverview()
{
    GoToAccountState<HomeState>(HomeStateArgs{});
}

} // namespace Quillby
