#pragma once

#include "engine/scene/SceneObject.h"
#include "toolkit/tween/AbstractAnimation.h"

namespace Quillby {

/// Slides the skip button, which carries it, from its place off screen to a marker, and back after a while.
/// It does so once by itself at the start.
class SkipButtonPositionController : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quillby::SceneObject* targetTransform MEMBER targetTransform REQUIRED)
    Q_PROPERTY(float transitionDuration MEMBER transitionDuration)
    Q_PROPERTY(float showingDuration MEMBER showingDuration)

public:
    using Behaviour::Behaviour;

    /// Does nothing while the button is on screen or on its way there.
    void ShowSkipButton();
    void HideSkipButton();
    /// Whether a world point lies where the button stands when it is shown, wherever it is now.
    bool CoversShownPlace(Vector2 point) const;

protected:
    void Awake() override { offScreenPos = Object()->AnchoredPosition(); }
    void Start() override { ShowSkipButton(); }
    void Update() override;

private:
    SceneObject* targetTransform = nullptr;
    float transitionDuration = 1;
    float showingDuration = 3;
    /// Seconds left on screen, counted once the button has arrived.
    float showingCounter = 0;
    ScopedAnimation skipButtonAnimation;
    /// Relative to the button's anchor, so that it stays off screen when the window grows.
    Vector2 offScreenPos;
    bool isShowing = false;
};

} // namespace Quillby
