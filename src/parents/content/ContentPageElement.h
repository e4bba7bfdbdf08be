/*
 * Holds a course's title and creates the rows of its units from a template.
 */
#pragma once

#include "engine/ui/Label.h"
#include "parents/content/ContentUnitElement.h"
#include "toolkit/hierarchy/HierarchyBehaviour.h"

namespace Quillby {

/// The part of the Content tab that lists one course.
class ContentPageElement : public HierarchyBehaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quillby::Label* pageTitle MEMBER pageTitle REQUIRED)
    Q_PROPERTY(Quillby::SceneObject* contentParent MEMBER contentParent REQUIRED)
    Q_PROPERTY(QQmlComponent* contentUnitTemplate MEMBER contentUnitTemplate REQUIRED)

public:
    Label* PageTitle() const { return pageTitle; }

    // The new row sits under `contentParent` but has no unit yet. The caller must run `Init` on it
    // before using it, since its refresh reads the unit's lessons.
    ContentUnitElement* CreateUnitElement() const
    {
        return SceneObjectExtensions::CreateChild<ContentUnitElement>(contentParent, contentUnitTemplate);
    }

private:
    Label* pageTitle = nullptr;
    SceneObject* contentParent = nullptr;
    QQmlComponent* contentUnitTemplate = nullptr;
};

} // namespace Quillby
