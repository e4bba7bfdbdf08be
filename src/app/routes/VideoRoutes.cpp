#include "app/routes/Routing.h"
#include "screens/video/VideoPlayerState.h"

namespace Quillby {

Router::Interlude Router::CreateVideoPlayer(SceneObject* parent, std::shared_ptr<VideoDefinition> videoDefinition)
{
    auto* video = SceneObjectExtensions::CreateChild<VideoPlayerState>(parent, std::move(videoDefinition));
    // This video belongs to no lesson, so its end must lead on even when a playlist has been left current.
    video->OnCompletedPlaylistContent.Subscribe(video, [video] { video->OnComplete.Raise(); });
    return {video, &video->OnComplete, &video->OnBack};
}

} // namespace Quillby
