/*
 * Passes the dialog's two buttons from QML to UnlockActivitiesController, which gives them their
 * meaning; both are required, so it subscribes without a null check.
 */
#pragma once

#include "engine/ui/Button.h"
#include "toolkit/hierarchy/HierarchyBehaviour.h"

namespace Quillby {

/// The two answers to "unlock all lessons?".
class UnlockActivitiesView : public HierarchyBehaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quillby::Button* cancelButton MEMBER cancelButton REQUIRED)
    Q_PROPERTY(Quillby::Button* unlockButton MEMBER unlockButton REQUIRED)

public:
    Button* CancelButton() const { return cancelButton; }
    Button* UnlockButton() const { return unlockButton; }

private:
    Button* cancelButton = nullptr;
    Button* unlockButton = nullptr;
};

} // namespace Quillby
