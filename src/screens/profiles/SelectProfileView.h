#pragma once

#include "engine/ui/Button.h"
#include "screens/profiles/EmptyProfileElement.h"
#include "screens/profiles/ProfileElement.h"
#include "toolkit/hierarchy/HierarchyBehaviour.h"

namespace Quillby {

/// The row of learner cards. They appear in the order in which they are created.
class SelectProfileView : public HierarchyBehaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quillby::SceneObject* profilesContainer MEMBER profilesContainer REQUIRED)
    Q_PROPERTY(QQmlComponent* profileElementTemplate MEMBER profileElementTemplate REQUIRED)
    Q_PROPERTY(QQmlComponent* emptyProfileElementTemplate MEMBER emptyProfileElementTemplate REQUIRED)
    /// Says why there is no card to add a learner with, once every slot is taken.
    Q_PROPERTY(Quillby::Label* fullNote MEMBER fullNote REQUIRED)
    Q_PROPERTY(Quillby::Button* backButton MEMBER backButton REQUIRED)

public:
    Label* FullNote() const { return fullNote; }
    Button* BackButton() const { return backButton; }

    ProfileElement* CreateProfileElement()
    {
        return SceneObjectExtensions::CreateChild<ProfileElement>(profilesContainer, profileElementTemplate);
    }
    EmptyProfileElement* CreateEmptyProfileElement()
    {
        return SceneObjectExtensions::CreateChild<EmptyProfileElement>(profilesContainer, emptyProfileElementTemplate);
    }

private:
    SceneObject* profilesContainer = nullptr;
    Template* profileElementTemplate = nullptr;
    Template* emptyProfileElementTemplate = nullptr;
    Label* fullNote = nullptr;
    Button* backButton = nullptr;
};

} // namespace Quillby
