/*
 * Exposes the labels, picture and button of a learner's card, which the QML template must assign
 * through required properties. The card knows nothing of its learner:
 * AccountOverviewProfilesElement creates it, writes the texts and avatar, and ties the button to a
 * profile slot.
 */
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "toolkit/hierarchy/HierarchyBehaviour.h"

namespace Quillby {

/// One learner's card in the account overview.
class AccountOverviewProfileElement : public HierarchyBehaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quillby::Label* nameText MEMBER nameText REQUIRED)
    Q_PROPERTY(Quillby::Label* classText MEMBER classText REQUIRED)
    Q_PROPERTY(Quillby::Label* stepText MEMBER stepText REQUIRED)
    Q_PROPERTY(Quillby::Picture* avatarIcon MEMBER avatarIcon REQUIRED)
    Q_PROPERTY(Quillby::Button* continueButton MEMBER continueButton REQUIRED)

public:
    Label* NameText() const { return nameText; }
    Label* ClassText() const { return classText; }
    Label* StepText() const { return stepText; }
    Picture* AvatarIcon() const { return avatarIcon; }
    Button* ContinueButton() const { return continueButton; }

private:
    // These stay null until QML assigns them, so the accessors are for use on a card that has been
    // created from its template.
    Label* nameText = nullptr;
    Label* classText = nullptr;
    Label* stepText = nullptr;
    Picture* avatarIcon = nullptr;
    Button* continueButton = nullptr;
};

} // namespace Quillby
