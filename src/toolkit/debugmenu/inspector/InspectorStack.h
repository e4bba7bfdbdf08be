#pragma once

#include "toolkit/debugmenu/inspector/InspectorViews.h"

namespace Quillby {

/// The inspector's views, piled up under this object with the newest on top.
class InspectorStack : public HierarchyBehaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* sceneHierarchyView MEMBER sceneHierarchyView REQUIRED)
    Q_PROPERTY(QQmlComponent* inspectorView MEMBER inspectorView REQUIRED)
    Q_PROPERTY(QQmlComponent* shelfView MEMBER shelfView REQUIRED)

public:
    void AddSceneHierarchyView(const QList<SceneObject*>& objects);
    void AddShelfView(const InspectorShelf& shelf);
    void AddInspectorView(const QObject* targetObject, const InspectorConfig* config = nullptr);
    void Back();
    void ClearStack();
    bool IsEmpty() const { return stack.isEmpty(); }

    Event<> OnStackChanged;

private:
    Callback<QObject*> Inspect();
    void Push(const Behaviour& view);

    Template* sceneHierarchyView = nullptr;
    Template* inspectorView = nullptr;
    Template* shelfView = nullptr;
    QList<SceneObject*> stack;
};

} // namespace Quillby
