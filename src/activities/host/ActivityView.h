#pragma once

#include "activities/host/ProgressStarView.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "toolkit/tween/AbstractAnimation.h"

namespace Quillby {

/// The bar over a game: back, help, music, and a star for each word.
class ActivityView : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quillby::Button* backButton MEMBER backButton REQUIRED)
    Q_PROPERTY(Quillby::Button* helpButton MEMBER helpButton REQUIRED)
    /// Carries a ToggleButton, which is on while the music plays.
    Q_PROPERTY(Quillby::Button* backgroundAudioButton MEMBER backgroundAudioButton REQUIRED)
    Q_PROPERTY(Quillby::SceneObject* progressBarContainer MEMBER progressBarContainer REQUIRED)
    /// Lays out the stars inside the bar.
    Q_PROPERTY(QQuickItem* starRow MEMBER starRow REQUIRED)
    /// Covers the screen until FadeIn.
    Q_PROPERTY(Quillby::CanvasGroup* fadeCanvasGroup MEMBER fadeCanvasGroup REQUIRED)

public:
    Button* BackButton() const { return backButton; }
    Button* HelpButton() const { return helpButton; }
    Button* BackgroundAudioButton() const { return backgroundAudioButton; }

    /// Fades the cover away, and then slides the stars in.
    void FadeIn();
    void SetProgressLength(int length);
    /// Lights that many stars, at the next frame.
    void SetProgressTarget(int progress);
    int LitStarCount() const;
    int StarCount() const { return static_cast<int>(progressStarViews.size()); }

    void ShowMusicOn(bool isOn);
    void HideButtons();

private:
    void Awake() override;
    void ShowProgress(int progress);

    Button* backButton = nullptr;
    Button* helpButton = nullptr;
    Button* backgroundAudioButton = nullptr;
    SceneObject* progressBarContainer = nullptr;
    QQuickItem* starRow = nullptr;
    CanvasGroup* fadeCanvasGroup = nullptr;
    ScopedAnimation fadeAnimation;
    ScopedAnimation inAnimation;
    QList<ProgressStarView*> progressStarViews;
};

} // namespace Quillby
