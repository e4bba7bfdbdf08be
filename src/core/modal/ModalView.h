/*
 * Connects ModalController to whichever dialog template was loaded. The template fills the fields
 * through the required properties, and the controller then sets texts, image and animation through
 * the getters. The buttons are not part of the template's fixed content: they are made one at a
 * time from a component that the template supplies.
 */
#pragma once

#include "core/modal/ModalButtonElement.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Picture.h"
#include "toolkit/hierarchy/HierarchyBehaviour.h"
#include "widgets/RichTextLinkHandler.h"

namespace Quillby {

/// What every variant of the dialog's template provides.
class ModalView : public HierarchyBehaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quillby::Label* title MEMBER title REQUIRED)
    Q_PROPERTY(Quillby::Label* body MEMBER body REQUIRED)
    Q_PROPERTY(Quillby::RichTextLinkHandler* bodyTextLinkHandler MEMBER bodyTextLinkHandler REQUIRED)
    Q_PROPERTY(QQuickItem* modalButtonContainer MEMBER modalButtonContainer REQUIRED)
    Q_PROPERTY(QQmlComponent* modalButtonTemplate MEMBER modalButtonTemplate REQUIRED)
    /// Scaled when the dialog opens.
    Q_PROPERTY(Quillby::SceneObject* container MEMBER container REQUIRED)
    Q_PROPERTY(Quillby::CanvasGroup* canvasGroup MEMBER canvasGroup REQUIRED)
    Q_PROPERTY(Quillby::Picture* image MEMBER image REQUIRED)

public:
    Label* Title() const { return title; }
    Label* Body() const { return body; }
    RichTextLinkHandler* BodyTextLinkHandler() const { return bodyTextLinkHandler; }
    SceneObject* Container() const { return container; }
    // The namespace is needed because the method hides the class of the same name.
    Quillby::CanvasGroup* CanvasGroup() const { return canvasGroup; }
    Picture* Image() const { return image; }

    // Each call adds one more button to the container, so the order of the calls is the order of
    // creation.
    ModalButtonElement* CreateButtonElement()
    {
        return SceneObjectExtensions::CreateChild<ModalButtonElement>(modalButtonContainer, modalButtonTemplate);
    }

private:
    // Null until the template has set them, so the getters are of use only once the view has been
    // created.
    Label* title = nullptr;
    Label* body = nullptr;
    RichTextLinkHandler* bodyTextLinkHandler = nullptr;
    QQuickItem* modalButtonContainer = nullptr;
    QQmlComponent* modalButtonTemplate = nullptr;
    SceneObject* container = nullptr;
    Quillby::CanvasGroup* canvasGroup = nullptr;
    Picture* image = nullptr;
};

} // namespace Quillby
