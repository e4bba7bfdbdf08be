#include "app/routes/Routing.h"
#include "screens/world/WorldState.h"

namespace Quillby {

void Router::OpenWorld(WorldStateArgs args)
{
    GoToState<WorldState>(std::move(args));
}

} // namespace Quillby
