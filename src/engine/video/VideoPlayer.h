#pragma once

#include "engine/video/VideoImage.h"

namespace Quillby {

class Voice;

/// Plays a video clip into a VideoImage, keeping the picture in step with the sound.
///
/// A clip that cannot be played never leaves its owner waiting: the error is reported, preparing completes all the
/// same, and playing ends at once.
class VideoPlayer : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl clip READ Clip WRITE SetClip)
    Q_PROPERTY(Quillby::VideoImage* target READ Target WRITE SetTarget)

public:
    explicit VideoPlayer(QObject* parent = nullptr);
    ~VideoPlayer() override;

    const QUrl& Clip() const { return clip; }
    /// Stops, and lets go of the previous clip.
    void SetClip(const QUrl& url);
    VideoImage* Target() const { return target; }
    void SetTarget(VideoImage* image);

    /// Shows the current frame, and raises OnPrepareCompleted in the next frame of the loop. Play does not need it.
    void Prepare();
    /// Goes on from the current frame; after the end, from the start.
    void Play();
    void Pause();
    /// Pauses and rewinds. The picture stays as it is.
    void Stop();
    bool IsPlaying() const { return isPlaying; }

    int Frame() const;
    void SetFrame(int frame);
    /// These two open the clip, and are 0 when it cannot be played.
    int FrameCount();
    double FrameRate();

    Event<> OnPrepareCompleted;
    Event<> OnEndReached;
    /// Without subscribers, the message goes to the log.
    Event<QString> OnError;

protected:
    void Update() override;
    void OnDisable() override { Pause(); }
    void OnApplicationPause(bool paused) override;

private:
    void Open();
    void Report(const QString& reason) const;
    void StartSound();
    void ShowFrame() const;
    double Duration() const;

    QUrl clip;
    QPointer<VideoImage> target;
    std::shared_ptr<VideoDecoder> decoder;
    std::unique_ptr<Voice> sound;
    double time = 0;
    bool triedToOpen = false;
    bool isPlaying = false;
    bool isSuspended = false;
};

} // namespace Quillby
