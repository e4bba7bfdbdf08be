/*
 * Builds the view and gives each of its five buttons an action: one goes home through the router,
 * four fill the demo area. Both ways of filling that area pass the same `subState`, so a demo made
 * from a path and the content manager share one slot. Initialize has to come first, because the
 * other methods read `prototypeView`.
 */
#include "screens/prototype/PrototypeState.h"

#include "core/router/Router.h"
#include "core/startup/Singleton.h"
#include "screens/prototype/ContentManagementController.h"

namespace Quillby {

void PrototypeState::Initialize()
{
    prototypeView = CreateChild<PrototypeView>(PrototypeDefines::Resources::PROTOTYPE_VIEW);
    prototypeView->backButton->OnClick.Subscribe(this, [] { Singleton::Get().Router().GoToHome(); });
    prototypeView->skeletonButton->OnClick.Subscribe(this, &PrototypeState::GoToSkeleton);
    prototypeView->vectorButton->OnClick.Subscribe(this, &PrototypeState::GoToSVG);
    prototypeView->loadTestButton->OnClick.Subscribe(this, &PrototypeState::GoToActivityLoadTest);
    prototypeView->contentButton->OnClick.Subscribe(this, &PrototypeState::GoToContentManagement);
}

void PrototypeState::GoToContentManagement()
{
    SceneObjectExtensions::OverwriteChild<ContentManagementController>(prototypeView->demoArea, subState);
}

void PrototypeState::ShowDemo(const QString& path)
{
    SceneObjectExtensions::OverwriteChild<SceneObject>(prototypeView->demoArea, subState, path);
}

} // namespace Quillby
