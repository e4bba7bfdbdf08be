#pragma once

#include "activities/host/ClosingView.h"

namespace Quillby {

/// The short fanfare between two items of a lesson playlist.
class GameCompleteView : public ClosingView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quillby::SceneObject* gameCompleteAnimator MEMBER gameCompleteAnimator)

public:
    Task<> Initialize();

    Event<> OnComplete;

private:
    void Continue();

    SceneObject* gameCompleteAnimator = nullptr;
};

} // namespace Quillby
