#pragma once

#include "toolkit/hierarchy/HierarchyBehaviour.h"

namespace Quillby {

struct Profile;

/// The chooser, the add form and the edit form as one screen.
class ProfileState : public HierarchyBehaviour {
    Q_OBJECT

public:
    Event<> OnBack;
    /// A learner has been chosen and activated.
    Event<> OnContinue;

    void Initialize() { ShowChooser(); }

private:
    void ShowChooser();
    void ShowAddForm();
    void ShowEditForm(int profileIndex);
    Task<> CreateLearner(std::shared_ptr<Profile> profile);

    QPointer<Behaviour> subState;
};

} // namespace Quillby
