#include "toolkit/debugmenu/inspector/InspectorViews.h"

#include "toolkit/utils/TransformExtensions.h"

namespace Quillby {

void SceneHierarchyViewStackElement::Init(const QList<SceneObject*>& objects, const Callback<SceneObject*>& onSelected,
                                          const Callback<QObject*>& onInspectionRequested)
{
    for (SceneObject* object : objects) {
        const QString name = object->Name().isEmpty() ? TypeNameOf(*object) : object->Name();
        const Button* row = buttonList->AddButton(name, {object, [=] { onSelected(object); }});
        if (Button* inspect = row->GetComponentsInChildren<Button>().value(1))
            inspect->OnClick.Subscribe(object, [=] { onInspectionRequested(object); });
    }
}

void ShelfView::Init(const QList<InspectorShelf::InspectorShelfItem>& objects,
                     const Callback<QObject*>& onInspectionRequested)
{
    buttonList->Clear();
    for (const auto& item : objects)
        buttonList->AddButton(item.name, {item.object, [=] { onInspectionRequested(item.object); }});
}

void InspectorView::InspectObject(const QObject* targetObject, const InspectorConfig* config)
{
    if (!targetObject)
        throw ArgumentNullException("targetObject");
    if (!config)
        config = InspectorConfig::ConfigSelector().Select(*targetObject).get();
    TransformExtensions::DestroyAllChildren(rows);
    for (const IDrawInstruction& run : config->GetDrawInstructions(*targetObject))
        run(rows);
}

} // namespace Quillby
