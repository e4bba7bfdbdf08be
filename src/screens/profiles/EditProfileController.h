#pragma once

#include "screens/profiles/ProfileFormController.h"

namespace Quillby {

class EditProfileView;

/// The edit-learner form. Its toggles change the stored record at once; the name and avatar wait for confirm, which
/// also sends the whole to the backend. `OnBack` follows a deletion too.
class EditProfileController : public ProfileFormController {
    Q_OBJECT

public:
    /// The backend has the changes.
    Event<> OnEdited;

    void Initialize(int slot);

private:
    void SetUpGameRoomToggle();
    void SetUpWorkingOnToggle();
    void UpdateUnlockButton();
    void HandleUnlockAll();
    Task<> HandleConfirm();
    Task<> HandleDelete();

    EditProfileView* editProfileView = nullptr;
    QPointer<Behaviour> deleteDialog;
    std::shared_ptr<Profile> profile;
    int profileIndex = 0;
};

} // namespace Quillby
