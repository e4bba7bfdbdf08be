#include "app/routes/Routing.h"
#include "screens/home/HomeState.h"

namespace Quillby {

void Router::GoToHome()
{
    GoToState<HomeState>();
}

void Router::GoToHomeWithOverview()
{
    GoToState<HomeState>(HomeStateArgs{});
}

} // namespace Quillby
