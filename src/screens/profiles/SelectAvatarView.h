/*
 * Creates the picker's cells from a QML template inside `content` and hands each one back, so that
 * SelectAvatarController can give it a picture and a click handler.
 */
#pragma once

#include "engine/ui/Button.h"
#include "screens/profiles/AvatarElement.h"
#include "toolkit/hierarchy/HierarchyBehaviour.h"

namespace Quillby {

/// The grid of avatars.
class SelectAvatarView : public HierarchyBehaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* avatarElementTemplate MEMBER avatarElementTemplate REQUIRED)
    Q_PROPERTY(Quillby::SceneObject* content MEMBER content REQUIRED)
    Q_PROPERTY(Quillby::Button* backButton MEMBER backButton REQUIRED)

public:
    Button* BackButton() const { return backButton; }

    AvatarElement* CreateAvatarElement(bool isSelected)
    {
        auto* element = SceneObjectExtensions::CreateChild<AvatarElement>(content, avatarElementTemplate);
        // Set for both values, so the result does not depend on whether the template shows its
        // tick.
        element->TickImage()->SetActive(isSelected);
        return element;
    }

private:
    Template* avatarElementTemplate = nullptr;
    SceneObject* content = nullptr;
    Button* backButton = nullptr;
};

} // namespace Quillby
