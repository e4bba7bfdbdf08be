#pragma once

#include "engine/ui/Button.h"
#include "parents/content/ContentPageElement.h"
#include "toolkit/hierarchy/HierarchyBehaviour.h"

namespace Quillby {

/// The Content tab: a page for each course, and the button that deletes every download.
class ParentsDashboardContentView : public HierarchyBehaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quillby::Button* deleteButton MEMBER deleteButton REQUIRED)
    Q_PROPERTY(Quillby::SceneObject* contentParent MEMBER contentParent REQUIRED)
    Q_PROPERTY(QQmlComponent* contentPageTemplate MEMBER contentPageTemplate REQUIRED)
    Q_PROPERTY(QList<QUrl> backgroundIcons MEMBER backgroundIcons REQUIRED)

public:
    Button* DeleteButton() const { return deleteButton; }

    /// What a course's lesson icons stand on. The spelling course has the second of `backgroundIcons`.
    Sprite BackgroundIcon(bool isSpelling) const { return backgroundIcons.value(isSpelling ? 1 : 0); }

    ContentPageElement* CreateContentPage() const
    {
        return SceneObjectExtensions::CreateChild<ContentPageElement>(contentParent, contentPageTemplate);
    }

private:
    Button* deleteButton = nullptr;
    SceneObject* contentParent = nullptr;
    QQmlComponent* contentPageTemplate = nullptr;
    QList<QUrl> backgroundIcons;
};

} // namespace Quillby
