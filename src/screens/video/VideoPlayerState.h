#pragma once

#include "content/model/catalogue/ItemDefinitions.h"
#include "toolkit/hierarchy/HierarchyBehaviour.h"

namespace Quillby {

class ScrubBarPositionController;
class ScrubBarSlider;
class SkipButtonPositionController;
class VideoPlayer;
class VideoPlayerView;

/// Plays one video item full screen. A tap pauses and resumes; any touch brings in the scrub bar and the skip button.
/// For as long as it lives, the frame rate follows the clip and the screen stays awake.
class VideoPlayerState : public HierarchyBehaviour {
    Q_OBJECT

public:
    /// A video counts as ended this many frames before its last.
    static constexpr int FRAME_COUNT_BUFFER = 2;

    Task<> Initialize(std::shared_ptr<VideoDefinition> definition);

    /// Raised by the back button, and when there is no clip to play.
    Event<> OnBack;
    /// Raised once when the video ends, is skipped or is scrubbed to its end.
    Event<> OnComplete;
    /// Raised in place of OnComplete while a lesson playlist is current.
    Event<> OnCompletedPlaylistContent;

private:
    void Update() override;
    void OnDestroy() override;

    void CreateView();
    void CreatePlayer();
    void HandleVideoPrepared();
    void OnPointerDown(const PointerEvent& event);
    void OnPointerUp(const PointerEvent& event);
    void HandleScrubStarted(int frame);
    void HandleScrubbing(int frame);
    void HandleScrubEnded(int frame);
    void StartHidingScrubBar();
    void VideoEnded();

    std::shared_ptr<VideoDefinition> videoDefinition;
    /// Keeps the clip's bundle mounted.
    std::shared_ptr<VideoConfig> videoConfig;
    VideoPlayer* videoPlayer = nullptr;
    VideoPlayerView* videoPlayerView = nullptr;
    ScrubBarSlider* scrubBar = nullptr;
    ScrubBarPositionController* scrubBarPositionController = nullptr;
    SkipButtonPositionController* skipButtonPositionController = nullptr;

    /// The app's own values, restored at the end.
    int sleepTimeout = 0;
    int targetFrameRate = 0;

    int bufferedEndFrame = 0;
    double clickStartTime = 0;
    bool isPausedByUser = false;
    /// From the start of playback to its end, paused or not.
    bool isPlaying = false;
    bool hasEnded = false;
    /// The player reported that the clip cannot be decoded.
    bool cannotDecode = false;
    /// The press began where the skip button stands when shown.
    bool isPressOnSkip = false;
};

} // namespace Quillby
