#include "app/routes/Routing.h"

namespace Quillby {

Router::Interlude Router::CreateParentsGate(SceneObject* /*parent*/)
{
    LogMissingScreen("ParentsGateController");
    return {};
}

} // namespace Quillby
