#pragma once

#include "core/modal/ModalArgs.h"
#include "engine/async/Owner.h"
#include "toolkit/hierarchy/HierarchyBehaviour.h"
#include "toolkit/tween/AbstractAnimation.h"

namespace Quillby {

class Button;
class ModalView;

/// A dialog, built from its description. It never closes itself: its owner creates it as a child and destroys its
/// object, usually from a button's action.
class ModalController : public HierarchyBehaviour {
    Q_OBJECT

public:
    /// Creates a dialog that each of its buttons closes. The buttons' own actions may then be empty, and are skipped
    /// once `owner` is gone.
    static ModalController* OpenSelfClosing(SceneObject* parent, ModalArgs args, const Owner& owner = Owner::App());

    /// Throws ArgumentNullException when there is no button, or one has no action.
    void Initialize(const ModalArgs& args);
    /// A click disables every button. An owner that keeps the dialog open enables them again.
    void SetButtonsEnabled(bool enabled);

private:
    void AddButton(const ModalButton& description);

    ModalView* modalView = nullptr;
    std::vector<Button*> buttons;
    ScopedAnimation inAnimation;
};

} // namespace Quillby
