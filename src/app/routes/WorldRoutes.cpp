#include "app/routes/Routing.h"

namespace Quillby {

void Router::OpenWorld(WorldStateArgs /*args*/)
{
    LogMissingScreen("WorldState");
}

} // namespace Quillby
