#include "toolkit/debugmenu/inspector/InspectorStack.h"

namespace Quillby {

void InspectorStack::AddSceneHierarchyView(const QList<SceneObject*>& objects)
{
    const auto descend = [this](const SceneObject* object) {
        if (object->ChildCount() > 0)
            AddSceneHierarchyView(object->Children());
    };
    auto* view = CreateChild<SceneHierarchyViewStackElement>(sceneHierarchyView);
    view->Init(objects, {this, descend}, Inspect());
    Push(*view);
}

void InspectorStack::AddShelfView(const InspectorShelf& shelf)
{
    auto* view = CreateChild<ShelfView>(shelfView);
    view->Init(shelf.Items(), Inspect());
    Push(*view);
}

void InspectorStack::AddInspectorView(const QObject* targetObject, const InspectorConfig* config)
{
    if (!targetObject)
        throw ArgumentNullException("targetObject");
    auto* view = CreateChild<InspectorView>(inspectorView);
    view->InspectObject(targetObject, config);
    Push(*view);
}

void InspectorStack::Back()
{
    if (IsEmpty())
        return;
    Destroy(stack.takeLast());
    OnStackChanged.Raise();
}

void InspectorStack::ClearStack()
{
    while (!IsEmpty())
        Destroy(stack.takeLast());
    OnStackChanged.Raise();
}

Callback<QObject*> InspectorStack::Inspect()
{
    return {this, [this](const QObject* object) { AddInspectorView(object); }};
}

void InspectorStack::Push(const Behaviour& view)
{
    stack << view.Object();
    OnStackChanged.Raise();
}

} // namespace Quillby
