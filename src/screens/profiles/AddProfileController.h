#pragma once

#include "screens/profiles/ProfileFormController.h"

namespace Quillby {

class AddProfileView;

/// The add-learner form. It neither stores nor sends the profile that it makes: its owner does.
class AddProfileController : public ProfileFormController {
    Q_OBJECT

public:
    Event<std::shared_ptr<Profile>> OnCreated;

    void Initialize();
    void ToggleCloseButton(bool state);

private:
    void HandleConfirm();

    AddProfileView* addProfileView = nullptr;
};

} // namespace Quillby
