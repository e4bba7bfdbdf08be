/*
 * Gives VideoPlayerState and ScrubBarPositionController the parts that the QML template assigns
 * through properties. The view only hands them out and has no behaviour of its own.
 */
#pragma once

#include "engine/ui/Button.h"
#include "engine/video/VideoImage.h"
#include "screens/video/ScrubBarSlider.h"

namespace Quillby {

/// The parts of the video player's template.
class VideoPlayerView : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quillby::Button* backButton MEMBER backButton REQUIRED)
    Q_PROPERTY(Quillby::Button* skipButton MEMBER skipButton REQUIRED)
    Q_PROPERTY(Quillby::VideoImage* videoImage MEMBER videoImage REQUIRED)
    Q_PROPERTY(Quillby::SceneObject* playButtonImage MEMBER playButtonImage REQUIRED)
    Q_PROPERTY(float clickTime MEMBER clickTime)
    Q_PROPERTY(Quillby::ScrubBarSlider* scrubBar MEMBER scrubBar REQUIRED)
    Q_PROPERTY(Quillby::SceneObject* scrubBarOnScreenPos MEMBER scrubBarOnScreenPos REQUIRED)
    Q_PROPERTY(Quillby::SceneObject* scrubBarOffScreenPos MEMBER scrubBarOffScreenPos REQUIRED)

public:
    using Behaviour::Behaviour;

    Button* BackButton() const { return backButton; }
    Button* SkipButton() const { return skipButton; }
    // The type is qualified because this method has the same name, which hides the class inside
    // this scope.
    Quillby::VideoImage* VideoImage() const { return videoImage; }
    /// Shown while the user has paused.
    SceneObject* PlayButtonImage() const { return playButtonImage; }
    /// The longest press, in seconds, that counts as a tap.
    float ClickTime() const { return clickTime; }
    ScrubBarSlider* ScrubBar() const { return scrubBar; }
    // ScrubBarPositionController reads a marker's position when a slide starts, so a marker moved
    // later counts from the next slide.
    SceneObject* ScrubBarOnScreenPos() const { return scrubBarOnScreenPos; }
    SceneObject* ScrubBarOffScreenPos() const { return scrubBarOffScreenPos; }

private:
    // The pointers are null until the template assigns them; REQUIRED makes QML refuse to create
    // the view without them.
    Button* backButton = nullptr;
    Button* skipButton = nullptr;
    Quillby::VideoImage* videoImage = nullptr;
    SceneObject* playButtonImage = nullptr;
    // Holds unless the template sets clickTime: a press of 0.08 s toggles the pause, one of 0.2 s
    // does not.
    float clickTime = 0.1F;
    ScrubBarSlider* scrubBar = nullptr;
    SceneObject* scrubBarOnScreenPos = nullptr;
    SceneObject* scrubBarOffScreenPos = nullptr;
};

} // namespace Quillby
