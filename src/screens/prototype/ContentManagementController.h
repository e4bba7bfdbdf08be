#pragma once

#include "content/model/catalogue/ContentDefinition.h"
#include "engine/ui/Button.h"
#include "toolkit/hierarchy/HierarchyBehaviour.h"

namespace Quillby {

class ContentManagementView : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quillby::SceneObject* contentContainer MEMBER contentContainer REQUIRED)
    Q_PROPERTY(QQmlComponent* buttonTemplate MEMBER buttonTemplate REQUIRED)

public:
    Button* CreateButton() { return SceneObjectExtensions::CreateChild<Button>(contentContainer, buttonTemplate); }

private:
    SceneObject* contentContainer = nullptr;
    Template* buttonTemplate = nullptr;
};

/// Lists the reading course's items with the bytes still to fetch, and deletes an item's download when asked twice.
class ContentManagementController : public HierarchyBehaviour {
    Q_OBJECT

public:
    /// Throws when the catalogue has no reading course.
    void Initialize();

private:
    Task<> DisplayContentDownloadSize(ContentList definitions);
    void HandleDeleteButtonClicked(const std::shared_ptr<ContentDefinition>& definition);

    ContentManagementView* contentManagementView = nullptr;
};

} // namespace Quillby
