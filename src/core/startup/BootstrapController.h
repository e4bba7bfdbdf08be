#pragma once

#include "toolkit/hierarchy/HierarchyBehaviour.h"
#include "toolkit/tween/AbstractAnimation.h"

namespace Quillby {

class BootstrapView;

/// Runs the start-up screen: a bar that follows the steps of start-up, and then leaves by itself.
class BootstrapController : public HierarchyBehaviour {
    Q_OBJECT

public:
    void Initialize();
    /// Moves the bar from its previous target to this fraction. Ignored once that target is the end.
    void SetProgress(float target);
    /// Fills the bar, fades the view out over whatever lies under it, and destroys this object.
    void CompleteProgress();

private:
    void SetFillAmount(float fraction);
    void SetLoadingDots(const QString& dots);

    BootstrapView* bootstrapView = nullptr;
    ScopedAnimation progressAnimation;
    ScopedAnimation dotsAnimation;
    float progress = 0;
    qreal maxBarWidth = 0;
};

} // namespace Quillby
