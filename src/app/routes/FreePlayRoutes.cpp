#include "app/routes/Routing.h"

namespace Quillby {

void Router::OpenFreePlay(FreePlayStateArgs /*args*/)
{
    LogMissingScreen("FreePlayState");
}

} // namespace Quillby
