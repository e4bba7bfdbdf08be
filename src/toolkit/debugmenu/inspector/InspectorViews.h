#pragma once

// The three kinds of view on the inspector's stack. An entry whose object has since been destroyed does nothing.

#include "toolkit/debugmenu/ButtonList.h"
#include "toolkit/debugmenu/inspector/InspectorConfig.h"
#include "toolkit/debugmenu/inspector/InspectorShelf.h"

namespace Quillby {

class SceneHierarchyViewStackElement : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quillby::ButtonList* buttonList MEMBER buttonList REQUIRED)

public:
    /// A button nested in a row asks for the inspection.
    void Init(const QList<SceneObject*>& objects, const Callback<SceneObject*>& onSelected,
              const Callback<QObject*>& onInspectionRequested);

private:
    ButtonList* buttonList = nullptr;
};

class ShelfView : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quillby::ButtonList* buttonList MEMBER buttonList REQUIRED)

public:
    void Init(const QList<InspectorShelf::InspectorShelfItem>& objects,
              const Callback<QObject*>& onInspectionRequested);

private:
    ButtonList* buttonList = nullptr;
};

class InspectorView : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quillby::SceneObject* rows MEMBER rows REQUIRED)

public:
    /// Without a configuration, the selector picks one.
    void InspectObject(const QObject* targetObject, const InspectorConfig* config = nullptr);

private:
    SceneObject* rows = nullptr;
};

} // namespace Quillby
