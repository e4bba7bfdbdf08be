/*
 * Carries the parts of a learner's card from the QML template to the controller that fills it in.
 * The card holds no learner and no slot: SelectProfileController sets the name and picture and
 * binds the slot into the click handlers. Name, avatar, edit and continue are required, so they
 * are used without a check. The other pointers stay null when a template leaves them out.
 */
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "toolkit/hierarchy/HierarchyBehaviour.h"

namespace Quillby {

/// The card of one learner. The chooser and the parents' area each bring their own template, which wires the optional
/// parts that it has.
class ProfileElement : public HierarchyBehaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quillby::Label* nameText MEMBER nameText REQUIRED)
    Q_PROPERTY(Quillby::Label* progressText MEMBER progressText)
    Q_PROPERTY(Quillby::Label* playAsUserText MEMBER playAsUserText)
    Q_PROPERTY(Quillby::Picture* avatarIcon MEMBER avatarIcon REQUIRED)
    Q_PROPERTY(Quillby::Button* editButton MEMBER editButton REQUIRED)
    Q_PROPERTY(Quillby::Button* logoutButton MEMBER logoutButton)
    Q_PROPERTY(QQmlListProperty<Quillby::Button> learnerProgressButtons READ LearnerProgressButtonList)
    Q_PROPERTY(Quillby::Button* continueButton MEMBER continueButton REQUIRED)
    Q_PROPERTY(Quillby::SceneObject* homeLayoutParent MEMBER homeLayoutParent)
    Q_PROPERTY(Quillby::SceneObject* schoolLayoutParent MEMBER schoolLayoutParent)

public:
    Label* NameText() const { return nameText; }
    // Null in a template without a progress line, so the chooser tests it before hiding it.
    Label* ProgressText() const { return progressText; }
    Label* PlayAsUserText() const { return playAsUserText; }
    Picture* AvatarIcon() const { return avatarIcon; }
    Button* EditButton() const { return editButton; }
    Button* LogoutButton() const { return logoutButton; }
    // Empty rather than null when the template lists no buttons, so a loop over it needs no check.
    const QList<Button*>& LearnerProgressButtons() const { return learnerProgressButtons; }
    Button* ContinueButton() const { return continueButton; }
    SceneObject* HomeLayoutParent() const { return homeLayoutParent; }
    SceneObject* SchoolLayoutParent() const { return schoolLayoutParent; }

private:
    // QML appends the template's buttons straight into the member list through this, which is why
    // the property has no setter. The list must live as long as the card, and as a member it does.
    QQmlListProperty<Button> LearnerProgressButtonList() { return {this, &learnerProgressButtons}; }

    Label* nameText = nullptr;
    Label* progressText = nullptr;
    Label* playAsUserText = nullptr;
    Picture* avatarIcon = nullptr;
    Button* editButton = nullptr;
    Button* logoutButton = nullptr;
    QList<Button*> learnerProgressButtons;
    Button* continueButton = nullptr;
    SceneObject* homeLayoutParent = nullptr;
    SceneObject* schoolLayoutParent = nullptr;
};

} // namespace Quillby
