#pragma once

#include "screens/profiles/EmptyProfileElement.h"
#include "screens/profiles/ProfileElement.h"
#include "toolkit/hierarchy/HierarchyBehaviour.h"

namespace Quillby {

/// The Profiles tab. Its cards stand in the order of their creation.
class ParentsDashboardProfilesView : public HierarchyBehaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quillby::SceneObject* profilesContainer MEMBER profilesContainer REQUIRED)
    Q_PROPERTY(QQmlComponent* profileElementTemplate MEMBER profileElementTemplate REQUIRED)
    Q_PROPERTY(QQmlComponent* emptyProfileElementTemplate MEMBER emptyProfileElementTemplate REQUIRED)
    /// Says why there is no card to add a learner with, once every slot is taken.
    Q_PROPERTY(Quillby::Label* fullNote MEMBER fullNote REQUIRED)

public:
    Label* FullNote() const { return fullNote; }
    ProfileElement* CreateProfileElement() const
    {
        return SceneObjectExtensions::CreateChild<ProfileElement>(profilesContainer, profileElementTemplate);
    }

    EmptyProfileElement* CreateEmptyProfileElement() const
    {
        return SceneObjectExtensions::CreateChild<EmptyProfileElement>(profilesContainer, emptyProfileElementTemplate);
    }

private:
    SceneObject* profilesContainer = nullptr;
    QQmlComponent* profileElementTemplate = nullptr;
    QQmlComponent* emptyProfileElementTemplate = nullptr;
    Label* fullNote = nullptr;
};

} // namespace Quillby
