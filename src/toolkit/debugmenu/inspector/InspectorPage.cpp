/*
 * Wires the page's buttons to the inspector stack, and registers the built-in configs first so
 * that they are there before a button can open a view.
 */
#include "toolkit/debugmenu/inspector/InspectorPage.h"

namespace Quillby {

void InspectorPage::Awake()
{
    InspectorConfig::Init(*builtInTemplates);
    sceneViewButton->OnClick.Subscribe(this, [this] { stack->AddSceneHierarchyView(Scene::Stage()->Children()); });
    shelfViewButton->OnClick.Subscribe(this, [this] { stack->AddShelfView(shelf); });
    homeButton->OnClick.Subscribe(stack, &InspectorStack::ClearStack);
    backStackButton->OnClick.Subscribe(stack, &InspectorStack::Back);
    // After each change, Home and Back follow whether there is a view to leave.
    stack->OnStackChanged.Subscribe(this, [this] {
        homeButton->SetInteractable(!stack->IsEmpty());
        backStackButton->SetInteractable(!stack->IsEmpty());
    });
}

} // namespace Quillby
