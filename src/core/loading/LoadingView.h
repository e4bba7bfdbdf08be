/*
 * Gives code typed access to the parts that a loading template fills in. QML writes the fields
 * through the MEMBER properties, and C++ reads them through the getters; nothing here changes or
 * deletes them.
 */
#pragma once

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "toolkit/hierarchy/HierarchyBehaviour.h"

namespace Quillby {

/// A full-screen overlay with a spinner. The input blockers have no progress bar, and leave its three fields unset.
class LoadingView : public HierarchyBehaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quillby::CanvasGroup* canvasGroup MEMBER canvasGroup REQUIRED)
    Q_PROPERTY(Quillby::SceneObject* circle MEMBER circle REQUIRED)
    Q_PROPERTY(Quillby::SceneObject* progressBarContainer MEMBER progressBarContainer)
    Q_PROPERTY(Quillby::Graphic* progressBar MEMBER progressBar)
    Q_PROPERTY(Quillby::Label* progressValue MEMBER progressValue)

public:
    // The method hides the class of the same name in this scope, so the type has to be written
    // with its namespace.
    Quillby::CanvasGroup* CanvasGroup() const { return canvasGroup; }
    SceneObject* Circle() const { return circle; }
    SceneObject* ProgressBarContainer() const { return progressBarContainer; }
    Graphic* ProgressBar() const { return progressBar; }
    Label* ProgressValue() const { return progressValue; }

private:
    Quillby::CanvasGroup* canvasGroup = nullptr;
    SceneObject* circle = nullptr;
    // These three stay null where a template has no bar, so check them before use.
    SceneObject* progressBarContainer = nullptr;
    Graphic* progressBar = nullptr;
    Label* progressValue = nullptr;
};

} // namespace Quillby
