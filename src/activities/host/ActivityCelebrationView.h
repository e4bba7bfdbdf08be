/*
 * Adds the course backgrounds and an optional particle object to the closing screen. The
 * celebration's controller picks a background through the accessors and switches it on, while the
 * intro inherited from ClosingView starts by itself in Awake.
 */
#pragma once

#include "activities/host/ClosingView.h"

namespace Quillby {

/// The party at the end of an activity, with a background for each course.
class ActivityCelebrationView : public ClosingView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quillby::SceneObject* particleRoot MEMBER particleRoot)
    Q_PROPERTY(Quillby::SceneObject* abcBackground MEMBER abcBackground REQUIRED)
    Q_PROPERTY(Quillby::SceneObject* mbmBackground MEMBER mbmBackground REQUIRED)
    Q_PROPERTY(Quillby::SceneObject* zelAlleyBackground MEMBER zelAlleyBackground REQUIRED)
    Q_PROPERTY(Quillby::SceneObject* zelGardenBackground MEMBER zelGardenBackground REQUIRED)

public:
    SceneObject* ABCBackground() const { return abcBackground; }
    SceneObject* MBMBackground() const { return mbmBackground; }
    SceneObject* ZELAlleyBackground() const { return zelAlleyBackground; }
    SceneObject* ZELGardenBackground() const { return zelGardenBackground; }

private:
    // The particles are what the intro holds back until the fade has ended; a scene without them
    // leaves particleRoot null, which PlayIntro accepts.
    void Awake() override { PlayIntro(particleRoot); }

    SceneObject* particleRoot = nullptr;
    // Marked REQUIRED above, so QML does not create the view unless all the backgrounds are
    // assigned.
    SceneObject* abcBackground = nullptr;
    SceneObject* mbmBackground = nullptr;
    SceneObject* zelAlleyBackground = nullptr;
    SceneObject* zelGardenBackground = nullptr;
};

} // namespace Quillby
