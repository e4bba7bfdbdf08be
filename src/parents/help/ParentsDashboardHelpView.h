/*
 * Exposes the parts of the Help tab's QML template to its controller, which attaches the actions
 * and decides what is visible. The template holds the contact options for families and for schools
 * side by side, and the controller switches one set off after creation. The view itself has no
 * logic, so a part that should react or change needs a property, a getter and a line in the
 * controller.
 */
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "toolkit/hierarchy/HierarchyBehaviour.h"
#include "widgets/RichTextLinkHandler.h"

namespace Quillby {

/// The Help tab, with the ways to reach support for a family and for a school.
class ParentsDashboardHelpView : public HierarchyBehaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quillby::RichTextLinkHandler* descriptionTextLinkHandler MEMBER descriptionTextLinkHandler REQUIRED)
    Q_PROPERTY(
        Quillby::RichTextLinkHandler* termsAndPrivacyTextLinkHandler MEMBER termsAndPrivacyTextLinkHandler REQUIRED)
    Q_PROPERTY(Quillby::Button* faqButton MEMBER faqButton REQUIRED)
    Q_PROPERTY(Quillby::Button* deviceButton MEMBER deviceButton REQUIRED)
    Q_PROPERTY(Quillby::Button* emailButton MEMBER emailButton REQUIRED)
    Q_PROPERTY(Quillby::Button* chatButton MEMBER chatButton REQUIRED)
    Q_PROPERTY(Quillby::Button* phoneButton MEMBER phoneButton REQUIRED)
    Q_PROPERTY(Quillby::Button* contactUsSchoolButton MEMBER contactUsSchoolButton REQUIRED)
    Q_PROPERTY(Quillby::Label* phoneDisplayText MEMBER phoneDisplayText REQUIRED)
    Q_PROPERTY(Quillby::SceneObject* contactUsButtonsHolder MEMBER contactUsButtonsHolder REQUIRED)
    Q_PROPERTY(Quillby::SceneObject* contactUsTitleHolder MEMBER contactUsTitleHolder REQUIRED)

public:
    // Takes one action per link ID in the description, where the controller registers the
    // questions and the device details.
    RichTextLinkHandler* DescriptionTextLinkHandler() const { return descriptionTextLinkHandler; }
    // Separate from the description's handler, with the terms and the privacy policy as its links.
    RichTextLinkHandler* TermsAndPrivacyTextLinkHandler() const { return termsAndPrivacyTextLinkHandler; }
    Button* FaqButton() const { return faqButton; }
    Button* DeviceButton() const { return deviceButton; }
    // The family's way to write to support. The school's is `ContactUsSchoolButton`, and both get
    // the same action.
    Button* EmailButton() const { return emailButton; }
    Button* ChatButton() const { return chatButton; }
    Button* PhoneButton() const { return phoneButton; }
    Button* ContactUsSchoolButton() const { return contactUsSchoolButton; }
    // Filled at run time from the configured number, so text in the template is replaced.
    Label* PhoneDisplayText() const { return phoneDisplayText; }
    // Hidden for a school user, together with the title below. Hiding the holder saves switching
    // its contents one by one.
    SceneObject* ContactUsButtonsHolder() const { return contactUsButtonsHolder; }
    SceneObject* ContactUsTitleHolder() const { return contactUsTitleHolder; }

private:
    // The members start as null and are written by the QML engine through the MEMBER properties,
    // so the getters are of use only after the template has been created.
    RichTextLinkHandler* descriptionTextLinkHandler = nullptr;
    RichTextLinkHandler* termsAndPrivacyTextLinkHandler = nullptr;
    Button* faqButton = nullptr;
    Button* deviceButton = nullptr;
    Button* emailButton = nullptr;
    Button* chatButton = nullptr;
    Button* phoneButton = nullptr;
    Button* contactUsSchoolButton = nullptr;
    Label* phoneDisplayText = nullptr;
    SceneObject* contactUsButtonsHolder = nullptr;
    SceneObject* contactUsTitleHolder = nullptr;
};

} // namespace Quillby
