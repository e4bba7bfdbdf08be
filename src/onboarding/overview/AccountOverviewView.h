/*
 * Gathers the parts of the account overview that QML lays out, so that AccountOverviewController
 * can reach them through accessors. The properties are required, so a QML instance has to assign
 * them all. The view holds no logic: the controller sets the texts, and the nested elements look
 * after their own buttons.
 */
#pragma once

#include "onboarding/overview/AccountOverviewDetailsElement.h"
#include "onboarding/overview/AccountOverviewProfilesElement.h"
#include "onboarding/overview/AccountOverviewSomethingNotRightElement.h"
#include "toolkit/hierarchy/HierarchyBehaviour.h"

namespace Quillby {

/// The summary of an account: its learners, its address and where to get help.
class AccountOverviewView : public HierarchyBehaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quillby::Button* backButton MEMBER backButton REQUIRED)
    Q_PROPERTY(Quillby::Label* title MEMBER title REQUIRED)
    Q_PROPERTY(Quillby::Label* description MEMBER description REQUIRED)
    Q_PROPERTY(Quillby::AccountOverviewProfilesElement* profilesElement MEMBER profilesElement REQUIRED)
    Q_PROPERTY(Quillby::AccountOverviewDetailsElement* accountDetailsElement MEMBER accountDetailsElement REQUIRED)
    Q_PROPERTY(Quillby::SceneObject* accountDetailsPanel MEMBER accountDetailsPanel REQUIRED)
    Q_PROPERTY(Quillby::AccountOverviewSomethingNotRightElement* somethingNotRightElement MEMBER
                   somethingNotRightElement REQUIRED)

public:
    Button* BackButton() const { return backButton; }
    Label* Title() const { return title; }
    Label* Description() const { return description; }
    AccountOverviewProfilesElement* ProfilesElement() const { return profilesElement; }
    AccountOverviewDetailsElement* AccountDetailsElement() const { return accountDetailsElement; }
    // Separate from the details element because the two are used differently: the controller
    // writes the address into the element, but shows or hides this panel.
    SceneObject* AccountDetailsPanel() const { return accountDetailsPanel; }
    // Needs no wiring from the controller to work, as it subscribes to its own buttons in Awake.
    AccountOverviewSomethingNotRightElement* SomethingNotRightElement() const { return somethingNotRightElement; }

private:
    // Null until QML assigns them, and not deleted by this class.
    Button* backButton = nullptr;
    Label* title = nullptr;
    Label* description = nullptr;
    AccountOverviewProfilesElement* profilesElement = nullptr;
    AccountOverviewDetailsElement* accountDetailsElement = nullptr;
    SceneObject* accountDetailsPanel = nullptr;
    AccountOverviewSomethingNotRightElement* somethingNotRightElement = nullptr;
};

} // namespace Quillby
