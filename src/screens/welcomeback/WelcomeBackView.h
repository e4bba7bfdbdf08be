/*
 * Exposes the picker's two buttons and the container for its entries, which the template supplies
 * through required properties.
 */
#pragma once

#include "engine/ui/Button.h"
#include "toolkit/hierarchy/HierarchyBehaviour.h"

namespace Quillby {

/// The learner picker, without its entries.
class WelcomeBackView : public HierarchyBehaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quillby::Button* backButton MEMBER backButton REQUIRED)
    Q_PROPERTY(Quillby::Button* grownupButton MEMBER grownupButton REQUIRED)
    Q_PROPERTY(Quillby::SceneObject* profileContent MEMBER profileContent REQUIRED)

public:
    Button* BackButton() const { return backButton; }
    Button* GrownupButton() const { return grownupButton; }
    // Parent of the entries: WelcomeBackController creates one child here for each learner.
    SceneObject* ProfileContent() const { return profileContent; }

private:
    Button* backButton = nullptr;
    Button* grownupButton = nullptr;
    SceneObject* profileContent = nullptr;
};

} // namespace Quillby
