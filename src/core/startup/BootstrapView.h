/*
 * Gives BootstrapController typed access to the parts of a view that is laid out in QML. Each part
 * is a required property, so QML must supply it when it creates the view; until then the pointers
 * are null.
 */
#pragma once

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "toolkit/hierarchy/HierarchyBehaviour.h"

namespace Quillby {

/// The start-up screen with its bar. The bar's authored width is its full one.
class BootstrapView : public HierarchyBehaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quillby::CanvasGroup* canvasGroup MEMBER canvasGroup REQUIRED)
    Q_PROPERTY(Quillby::SceneObject* progressBarContainer MEMBER progressBarContainer REQUIRED)
    Q_PROPERTY(Quillby::SceneObject* progressBar MEMBER progressBar REQUIRED)
    Q_PROPERTY(Quillby::Label* progressValue MEMBER progressValue REQUIRED)
    Q_PROPERTY(Quillby::Label* loadingDots MEMBER loadingDots REQUIRED)

public:
    // The return type is qualified because the method's own name hides the class inside this
    // scope.
    Quillby::CanvasGroup* CanvasGroup() const { return canvasGroup; }
    SceneObject* ProgressBarContainer() const { return progressBarContainer; }
    // The part whose width shows the progress. The container around it is what slides away at the
    // end.
    SceneObject* ProgressBar() const { return progressBar; }
    Label* ProgressValue() const { return progressValue; }
    Label* LoadingDots() const { return loadingDots; }

private:
    Quillby::CanvasGroup* canvasGroup = nullptr;
    SceneObject* progressBarContainer = nullptr;
    SceneObject* progressBar = nullptr;
    Label* progressValue = nullptr;
    Label* loadingDots = nullptr;
};

} // namespace Quillby
