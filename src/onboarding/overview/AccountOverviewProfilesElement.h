#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "toolkit/hierarchy/HierarchyBehaviour.h"

namespace Quillby {

struct Profile;

/// The account overview's learners, a card each with the steps they have completed; without any, the offer to add one.
class AccountOverviewProfilesElement : public HierarchyBehaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quillby::Button* guestButton MEMBER guestButton)
    Q_PROPERTY(Quillby::Button* addProfileButton MEMBER addProfileButton REQUIRED)
    Q_PROPERTY(Quillby::SceneObject* addProfileContainer MEMBER addProfileContainer REQUIRED)
    Q_PROPERTY(Quillby::SceneObject* profilesContainer MEMBER profilesContainer REQUIRED)
    Q_PROPERTY(QQmlComponent* profileElementTemplate MEMBER profileElementTemplate REQUIRED)
    Q_PROPERTY(Quillby::Label* title MEMBER title REQUIRED)

public:
    Event<> OnAddProfile;
    Event<> OnProfileSelected;

    /// Call it once.
    void ShowLearners();

private:
    void AddCard(int slot, const Profile& learner);
    void Select(int slot);
    Task<> StartAsGuest();

    Button* guestButton = nullptr;
    Button* addProfileButton = nullptr;
    SceneObject* addProfileContainer = nullptr;
    SceneObject* profilesContainer = nullptr;
    QQmlComponent* profileElementTemplate = nullptr;
    Label* title = nullptr;
};

} // namespace Quillby
