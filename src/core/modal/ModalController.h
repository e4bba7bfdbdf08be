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
///
/// While it is open it has the keyboard: Tab goes round its buttons only, Enter and Space press the one that Tab has
/// reached, or else the dismissing one, or else the first; Esc presses the dismissing one. When it closes, the keyboard
/// goes back to where it was.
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

protected:
    void OnDestroy() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void AddButton(const ModalButton& description);
    void TakeKeyboard(const ModalArgs& args);

    ModalView* modalView = nullptr;
    std::vector<Button*> buttons;
    QPointer<Button> dismissButton;
    QPointer<Button> defaultButton;
    QPointer<QQuickItem> sheet;
    QPointer<QQuickItem> previousFocus;
    ScopedAnimation inAnimation;
};

} // namespace Quillby
