#pragma once

#include "toolkit/hierarchy/HierarchyBehaviour.h"

namespace Quillby {

class ModalController;

/// Asks whether to delete the learner in a slot, and does so: on the backend first, then on the device.
class DeleteProfileController : public HierarchyBehaviour {
    Q_OBJECT

public:
    Event<> OnDeleted;
    Event<> OnBack;

    void Initialize(int profileIndex);

private:
    Task<> HandleConfirm(int profileIndex);

    ModalController* modal = nullptr;
};

} // namespace Quillby
