#include "app/routes/Routing.h"

namespace Quillby {

Router::Interlude Router::CreateVideoPlayer(SceneObject* /*parent*/,
                                            std::shared_ptr<VideoDefinition> /*videoDefinition*/)
{
    LogMissingScreen("VideoPlayerState");
    return {};
}

} // namespace Quillby
