#pragma once

#include "toolkit/hierarchy/HierarchyBehaviour.h"
#include "toolkit/tween/AbstractAnimation.h"

namespace Quillby {

class LoadingView;

/// Shows and hides one overlay. It takes every touch from the moment it is shown until it begins to fade away.
class LoadingController : public HierarchyBehaviour {
    Q_OBJECT

public:
    /// The overlay starts hidden.
    void Initialize(const QString& viewResourcePath);

    void SetActive(bool active) { active ? FadeOut() : FadeIn(); }
    /// These two do nothing for a view without a bar.
    void ShowProgressBar(bool show);
    void SetFillAmount(float amount);

private:
    // Named for what becomes of the screen behind the overlay.
    void FadeOut();
    void FadeIn();
    void Rest();

    LoadingView* loadingView = nullptr;
    ScopedAnimation loopAnimation;
    ScopedAnimation fadeAnimation;
};

} // namespace Quillby
