/*
 * Opens free play for a stored account; without one, GoToAccountState leads to the environment
 * selection.
 */
#include "app/routes/Routing.h"
#include "screens/freeplay/FreePlayState.h"

namespace Quillby {

void Router::OpenFreePlay(FreePlayStateArgs args)
{
    GoToAccountState<FreePlayState>(std::move(args));
}

} // namespace Quillby
