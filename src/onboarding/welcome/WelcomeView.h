/*
 * Exposes the controls, videos and players of the welcome template to WelcomeController, which
 * supplies the behaviour. QML stores the single-valued properties straight into private fields,
 * while the players arrive through a list property that appends to videoPlayers. The current page
 * is not stored here; the controller and the scroller hold it.
 */
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/video/VideoPlayer.h"
#include "screens/world/scroller/WorldScrollBehaviour.h"
#include "toolkit/hierarchy/HierarchyBehaviour.h"

namespace Quillby {

/// The welcome carousel: five pages, three video players that each render into a picture of their own, and the ways on.
class WelcomeView : public HierarchyBehaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quillby::Button* returnButton MEMBER returnButton REQUIRED)
    Q_PROPERTY(Quillby::Button* continueButton MEMBER continueButton REQUIRED)
    Q_PROPERTY(Quillby::Button* loginButton MEMBER loginButton REQUIRED)
    Q_PROPERTY(Quillby::Button* createAccountButton MEMBER createAccountButton REQUIRED)
    Q_PROPERTY(Quillby::Button* cleverLoginButton MEMBER cleverLoginButton)
    Q_PROPERTY(Quillby::Button* rightButton MEMBER rightButton REQUIRED)
    Q_PROPERTY(Quillby::Button* leftButton MEMBER leftButton REQUIRED)
    Q_PROPERTY(Quillby::Button* mbmButton MEMBER mbmButton REQUIRED)
    Q_PROPERTY(Quillby::Button* abcButton MEMBER abcButton REQUIRED)
    Q_PROPERTY(Quillby::Button* guestButton MEMBER guestButton REQUIRED)
    Q_PROPERTY(Quillby::Button* tryTheAppButton MEMBER tryTheAppButton REQUIRED)
    Q_PROPERTY(Quillby::Button* notAnExistingCustomerButton MEMBER notAnExistingCustomerButton REQUIRED)
    Q_PROPERTY(Quillby::Button* existingCustomerButton MEMBER existingCustomerButton REQUIRED)
    Q_PROPERTY(Quillby::Label* continueText MEMBER continueText REQUIRED)
    Q_PROPERTY(Quillby::WorldScrollBehaviour* scrollBehaviour MEMBER scrollBehaviour REQUIRED)
    Q_PROPERTY(QUrl mbmVideo MEMBER mbmVideo REQUIRED)
    Q_PROPERTY(QUrl abcVideo MEMBER abcVideo REQUIRED)
    Q_PROPERTY(Quillby::SceneObject* initializingContainer MEMBER initializingContainer REQUIRED)
    Q_PROPERTY(QQmlListProperty<Quillby::VideoPlayer> videoPlayers READ VideoPlayerList)

public:
    // Some of these lead to the same event: LoginButton and ExistingCustomerButton both to
    // OnLogin, ContinueButton and TryTheAppButton both to OnContinue.
    Button* ReturnButton() const { return returnButton; }
    Button* ContinueButton() const { return continueButton; }
    Button* LoginButton() const { return loginButton; }
    Button* CreateAccountButton() const { return createAccountButton; }
    /// Null when the template has none.
    Button* CleverLoginButton() const { return cleverLoginButton; }
    Button* RightButton() const { return rightButton; }
    Button* LeftButton() const { return leftButton; }
    Button* MBMButton() const { return mbmButton; }
    Button* ABCButton() const { return abcButton; }
    Button* GuestButton() const { return guestButton; }
    Button* TryTheAppButton() const { return tryTheAppButton; }
    Button* NotAnExistingCustomerButton() const { return notAnExistingCustomerButton; }
    Button* ExistingCustomerButton() const { return existingCustomerButton; }
    Label* ContinueText() const { return continueText; }
    WorldScrollBehaviour* ScrollBehaviour() const { return scrollBehaviour; }
    // A clip for the course-preview player; the controller sets it when the matching button is
    // clicked, so one player serves both courses.
    QUrl MBMVideo() const { return mbmVideo; }
    QUrl ABCVideo() const { return abcVideo; }
    // Shown while a guest is being set up: on at the click, off again if that fails.
    SceneObject* InitializingContainer() const { return initializingContainer; }
    /// In the order of their pages.
    const QList<VideoPlayer*>& VideoPlayers() const { return videoPlayers; }

private:
    // The list property works directly on the member, so what the template declares is appended
    // there. It holds a pointer to the list, which lives as long as the view does.
    QQmlListProperty<VideoPlayer> VideoPlayerList() { return {this, &videoPlayers}; }

    // Entries 0, 1 and 2 belong to pages 1, 3 and 4; reordering the players in the template would
    // make the controller play the wrong one.
    QList<VideoPlayer*> videoPlayers;
    Button* returnButton = nullptr;
    Button* continueButton = nullptr;
    Button* loginButton = nullptr;
    Button* createAccountButton = nullptr;
    // The one button property without REQUIRED, so it can stay null and is tested before it is
    // wired.
    Button* cleverLoginButton = nullptr;
    Button* rightButton = nullptr;
    Button* leftButton = nullptr;
    Button* mbmButton = nullptr;
    Button* abcButton = nullptr;
    Button* guestButton = nullptr;
    Button* tryTheAppButton = nullptr;
    Button* notAnExistingCustomerButton = nullptr;
    Button* existingCustomerButton = nullptr;
    Label* continueText = nullptr;
    WorldScrollBehaviour* scrollBehaviour = nullptr;
    QUrl mbmVideo;
    QUrl abcVideo;
    SceneObject* initializingContainer = nullptr;
};

} // namespace Quillby
