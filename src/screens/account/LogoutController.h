#pragma once

#include "toolkit/hierarchy/HierarchyBehaviour.h"

namespace Quillby {

class ModalController;

/// Asks whether to sign out, and does so. Its owner destroys it after either event.
class LogoutController : public HierarchyBehaviour {
    Q_OBJECT

public:
    using HierarchyBehaviour::HierarchyBehaviour;

    /// Shows the question.
    void Initialize();

    /// The account has left the device, whether or not the backend could be told.
    Event<> OnLoggedOut;
    Event<> OnCancel;

private:
    void HandleConfirm();
    void HandleCancel();

    QPointer<ModalController> modalController;
};

} // namespace Quillby
