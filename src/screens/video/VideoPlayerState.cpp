/*
 * Loads a video definition, builds the view and a player for its clip, and carries the playback
 * from preparation to a single ending. Initialize waits for the load, CreateView must come before
 * CreatePlayer, and playing starts in HandleVideoPrepared. From then on Update moves the scrub bar
 * with the video, while touches pause, skip or seek. The end of the clip, a skip, a scrub to the
 * end and a decoding failure all meet in VideoEnded, which lets only the first through.
 */
#include "screens/video/VideoPlayerState.h"

#include "content/PlaylistManager.h"
#include "content/downloads/DownloadTasks.h"
#include "content/model/media/VideoConfig.h"
#include "core/loading/OverlayGuard.h"
#include "core/startup/Singleton.h"
#include "engine/Engine.h"
#include "engine/async/FrameLoop.h"
#include "engine/base/Log.h"
#include "engine/device/DeviceScreen.h"
#include "engine/video/VideoPlayer.h"
#include "screens/video/ScrubBarPositionController.h"
#include "screens/video/SkipButtonPositionController.h"
#include "screens/video/VideoDefines.h"

namespace Quillby {

Task<> VideoPlayerState::Initialize(std::shared_ptr<VideoDefinition> definition)
{
    videoDefinition = definition;
    // The frame rate and sleep timeout are read before the load, so that OnDestroy has values to
    // restore even if no player is ever made.
    targetFrameRate = Engine::Instance().TargetFrameRate();
    sleepTimeout = DeviceScreen::SleepTimeout();
    {
        // The guard lives only for this block, so it is gone before the view is built.
        const OverlayGuard overlay{*definition};
        videoConfig = co_await definition->LoadAsync();
    }
    if (!videoConfig || videoConfig->videoClip.isEmpty()) {
        OnBack.Raise();
        co_return;
    }
    CreateView();
    CreatePlayer();
}

void VideoPlayerState::CreateView()
{
    videoPlayerView = CreateChild<VideoPlayerView>(VideoDefines::Resources::VIDEO_PLAYER_VIEW);
    videoPlayerView->BackButton()->OnClick.Subscribe(this, [this] { OnBack.Raise(); });
    videoPlayerView->SkipButton()->OnClick.Subscribe(this, &VideoPlayerState::VideoEnded);
    videoPlayerView->PlayButtonImage()->SetActive(false);
    skipButtonPositionController = videoPlayerView->SkipButton()->GetComponent<SkipButtonPositionController>();

    scrubBar = videoPlayerView->ScrubBar();
    scrubBar->OnScrubStarted.Subscribe(this, &VideoPlayerState::HandleScrubStarted);
    scrubBar->OnScrubbing.Subscribe(this, &VideoPlayerState::HandleScrubbing);
    scrubBar->OnScrubEnded.Subscribe(this, &VideoPlayerState::HandleScrubEnded);
    scrubBarPositionController = scrubBar->GetComponent<ScrubBarPositionController>();

    Object()->Pointer().OnDown.Subscribe(this, &VideoPlayerState::OnPointerDown);
    Object()->Pointer().OnUp.Subscribe(this, &VideoPlayerState::OnPointerUp);
}

void VideoPlayerState::CreatePlayer()
{
    videoPlayer = Object()->AddComponent<VideoPlayer>();
    videoPlayer->OnError.Subscribe(this, [this](const QString& message) {
        Log::Error(message);
        cannotDecode = true;
    });
    videoPlayer->SetTarget(videoPlayerView->VideoImage());
    videoPlayer->SetClip(videoConfig->videoClip);

    // With 300 frames the end is 298. The bar's maximum is the same number, so dragging it all the
    // way counts as the end.
    bufferedEndFrame = videoPlayer->FrameCount() - FRAME_COUNT_BUFFER;
    scrubBar->SetMaxValue(static_cast<float>(bufferedEndFrame));
    scrubBar->SetScrubAmount(0);

    DeviceScreen::SetSleepTimeout(DeviceScreen::NEVER_SLEEP);
    // A clip that reports no rate leaves the app's frame rate alone; a rate of 29.97 is cut to 29.
    if (const int clipRate = static_cast<int>(videoPlayer->FrameRate()); clipRate > 0)
        Engine::Instance().SetTargetFrameRate(clipRate);

    // Subscribed before Prepare is called, so that the completion cannot be missed.
    videoPlayer->OnPrepareCompleted.Subscribe(this, &VideoPlayerState::HandleVideoPrepared);
    videoPlayer->Prepare();
}

void VideoPlayerState::HandleVideoPrepared()
{
    Log::Info("VideoPlayerState HandleVideoPrepared: VideoPlayer Prepare complete, starting playback.");
    if (cannotDecode)
        return VideoEnded();
    // The skip button works before preparation is done, and a video that has been skipped by then
    // must not start.
    isPlaying = !hasEnded;
    if (isPlaying)
        videoPlayer->Play();
}

void VideoPlayerState::Update()
{
    // While the thumb is held, the bar leads and the video follows, so nothing here may move the
    // bar back.
    if (!isPlaying || scrubBar->IsScrubbing())
        return;
    if (videoPlayer->IsPlaying()) {
        scrubBar->SetScrubAmount(videoPlayer->Frame());
        if (videoPlayer->Frame() >= bufferedEndFrame)
            VideoEnded();
    } else if (!isPausedByUser && cannotDecode) {
        VideoEnded();
    } else if (!isPausedByUser) {
        Log::Warning("VideoPlayerState Update: VideoPlayer is not playing, but VideoEnded was never called! Ending "
                     "playback now.");
        VideoEnded();
    }
}

void VideoPlayerState::OnDestroy()
{
    // No definition means that Initialize never ran, so there is nothing to restore or release.
    if (!videoDefinition)
        return;
    if (videoPlayer && videoPlayer->Target())
        videoPlayer->Target()->Clear();
    Engine::Instance().SetTargetFrameRate(targetFrameRate);
    DeviceScreen::SetSleepTimeout(sleepTimeout);
    videoDefinition->Release();
}

void VideoPlayerState::OnPointerDown(const PointerEvent& event)
{
    // The button slides away after a while, or is still sliding in; a child who aims at it means to skip all the same.
    isPressOnSkip = skipButtonPositionController->CoversShownPlace(event.position);
    scrubBarPositionController->ShowScrubBar();
    skipButtonPositionController->ShowSkipButton();
    clickStartTime = Time::Now();
}

void VideoPlayerState::OnPointerUp(const PointerEvent& event)
{
    // Both the press and the release must fall on the button's place. The flag is cleared either
    // way, ready for the next press.
    if (std::exchange(isPressOnSkip, false) && skipButtonPositionController->CoversShownPlace(event.position)) {
        VideoEnded();
        return;
    }
    if (isPlaying && Time::Now() - clickStartTime < videoPlayerView->ClickTime()) {
        // A tap toggles: a video that is playing now is about to be paused, so its present state
        // becomes the flag.
        isPausedByUser = videoPlayer->IsPlaying();
        videoPlayerView->PlayButtonImage()->SetActive(isPausedByUser);
        if (isPausedByUser)
            videoPlayer->Pause();
        else
            videoPlayer->Play();
    }
    StartHidingScrubBar();
}

void VideoPlayerState::StartHidingScrubBar()
{
    // A paused video keeps its bar, so that the thumb stays where a finger goes to drag it.
    if (isPausedByUser)
        scrubBarPositionController->StopTimer();
    else
        scrubBarPositionController->StartScrubBarHideTimer();
}

void VideoPlayerState::HandleScrubStarted(int frame)
{
    // Pauses the player but leaves isPausedByUser alone, which is how HandleScrubEnded knows
    // whether to resume.
    videoPlayer->Pause();
    HandleScrubbing(frame);
}

void VideoPlayerState::HandleScrubbing(int frame)
{
    videoPlayer->SetFrame(frame);
    // The arrow keys scrub too, and no release follows them to start the timer again.
    if (scrubBar->IsScrubbing())
        scrubBarPositionController->StopTimer();
}

void VideoPlayerState::HandleScrubEnded(int frame)
{
    if (frame >= bufferedEndFrame)
        return VideoEnded();
    videoPlayer->SetFrame(frame);
    // A video that the user had paused before the drag stays paused, at the new frame.
    if (isPlaying && !isPausedByUser)
        videoPlayer->Play();
    StartHidingScrubBar();
}

void VideoPlayerState::VideoEnded()
{
    if (std::exchange(hasEnded, true))
        return;
    Log::Info("VideoPlayerState VideoEnded: stopping playback.");
    isPlaying = false;
    scrubBar->SetActive(false);
    videoPlayer->Stop();
    // What could not be shown was not watched, and unlocks nothing.
    if (cannotDecode) {
        DownloadOperationProvidersTask::ShowLoadingErrorModal();
        return OnBack.Raise();
    }
    (Singleton::Get().Playlist().GetPlaylist() ? OnCompletedPlaylistContent : OnComplete).Raise();
}

} // namespace Quillby
