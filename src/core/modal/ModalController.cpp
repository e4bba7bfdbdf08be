/*
 * Builds a dialog from its ModalArgs, gives it the keyboard, and hands the keyboard back at the
 * end. Initialize creates the view, then the buttons, and only then takes the keyboard, because
 * TakeKeyboard finds buttons by their position. Mouse and keys share one path: eventFilter presses
 * a button through Click, which runs the action that AddButton subscribed. OnDestroy relies on the
 * sheet and the previous focus that TakeKeyboard stored.
 */
#include "core/modal/ModalController.h"

#include "core/CoreDefines.h"
#include "core/modal/ModalView.h"
#include "engine/base/Errors.h"
#include "engine/scene/Camera.h"
#include "toolkit/tween/AnimationCollection.h"

#include <QKeyEvent>
#include <QQuickWindow>

namespace Quillby {
namespace {

QString ViewPath(const ModalArgs& args)
{
    using namespace CoreDefines::Resources;
    // The portrait view has no wide variant, so the aspect is not looked at for it.
    if (args.isPortrait && !args.isReactive)
        return MODAL_PORTRIAT_VIEW;
    const QString& path = args.isReactive ? MODAL_REACTIVE_VIEW : MODAL_VIEW;
    return Camera::Aspect() > WIDE_ASPECT ? path + WIDE_SUFFIX : path;
}

} // namespace

ModalController* ModalController::OpenSelfClosing(SceneObject* parent, ModalArgs args, const Owner& owner)
{
    auto* dialog = Utils::CreateSceneObjectWithComponent<ModalController>(parent);
    // The wrapper is never empty, so a button without an action of its own still passes the check
    // in AddButton.
    for (ModalButton& button : args.buttons) {
        // Closing comes first, so that an action that throws cannot leave a dialog with dead buttons.
        button.action = [dialog, ownAction = Callback<>(owner, button.action)] {
            DestroyObjectOf(dialog);
            ownAction();
        };
    }
    dialog->Initialize(args);
    return dialog;
}

void ModalController::Initialize(const ModalArgs& args)
{
    // Checked before the view is created, so a description without buttons builds nothing.
    if (args.buttons.empty())
        throw ArgumentNullException("Buttons");

    modalView = CreateChild<ModalView>(ViewPath(args));
    modalView->Title()->SetText(args.title);
    modalView->Title()->SetActive(args.hasTitle);
    modalView->Body()->SetText(args.body);
    modalView->Body()->SetActive(args.hasBody);
    modalView->Image()->SetSprite(args.image);
    modalView->Image()->SetActive(args.hasImage);
    if (args.hasBodyLink)
        modalView->BodyTextLinkHandler()->AddLinkAction(args.bodyLink, args.bodyAction);
    if (args.sortingOrder >= 0)
        modalView->Object()->SetSortingOrder(args.sortingOrder);
    for (const ModalButton& button : args.buttons)
        AddButton(button);
    TakeKeyboard(args);

    auto opening = std::make_shared<ParalleledAnimation>();
    opening->Fade(modalView->CanvasGroup(), 0.F, 1.F, 0.1F)
        .Scale(modalView->Container(), 0.F, 1.F, 0.2F, Ease::Expo::In);
    modalView->CanvasGroup()->SetAlpha(0);
    inAnimation = opening;
    inAnimation->Play();
}

void ModalController::AddButton(const ModalButton& description)
{
    if (!description.action)
        throw ArgumentNullException("Action");

    const ModalButtonElement* element = modalView->CreateButtonElement();
    element->Text()->SetText(description.text);
    element->Button()->TargetGraphic()->SetColor(description.color);
    // Disabling comes before the action, so that a second click cannot start another one, and so
    // that an action may enable the buttons again. The action is copied because the description
    // belongs to the caller.
    element->Button()->OnClick.Subscribe(this, [this, action = description.action] {
        SetButtonsEnabled(false);
        action();
    });
    buttons.push_back(element->Button());
}

void ModalController::TakeKeyboard(const ModalArgs& args)
{
    // The position in the arguments is also the position in `buttons`, as Initialize adds them in
    // order. If several are marked, the first one counts.
    const auto marked = std::ranges::find_if(args.buttons, &ModalButton::dismisses);
    if (marked != args.buttons.end())
        dismissButton = buttons.at(marked - args.buttons.begin());
    // Of several buttons with no way out among them, none is pressed unless Tab reaches it.
    defaultButton = dismissButton ? dismissButton.get() : buttons.size() == 1 ? buttons.front() : nullptr;

    sheet = modalView->Object();
    modalView->Object()->FenceTabChain();
    sheet->installEventFilter(this);
    // Read before the sheet takes the focus, or the sheet would be remembered as its own
    // predecessor.
    if (const QQuickWindow* window = sheet->window())
        previousFocus = window->activeFocusItem();
    // The sheet itself holds the keyboard, so that no button is ringed as chosen until Tab reaches one.
    sheet->forceActiveFocus();
}

/// Keys reach the sheet while it holds the keyboard itself, or when its buttons leave them, and go no further: nothing
/// behind a dialog hears them.
bool ModalController::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != sheet || event->type() != QEvent::KeyPress)
        return false;
    event->accept();
    const auto* press = static_cast<QKeyEvent*>(event);
    const int key = press->key();
    const bool holdsKeyboard = sheet->window() && sheet->window()->activeFocusItem() == sheet;
    // Repeats are swallowed, so a key still held down from before the dialog opened does not press
    // a button in it.
    if (press->isAutoRepeat())
        return true;
    // Esc works wherever the focus is in the dialog. The other keys count only while the sheet
    // itself has it, since a focused button answers them for itself.
    if (key == Qt::Key_Escape && dismissButton) {
        dismissButton->Click();
    } else if (holdsKeyboard && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space)) {
        if (defaultButton)
            defaultButton->Click();
    } else if (holdsKeyboard && (key == Qt::Key_Tab || key == Qt::Key_Backtab)) {
        sheet->nextItemInFocusChain(key == Qt::Key_Tab)->forceActiveFocus(Qt::TabFocusReason);
    }
    return true;
}

void ModalController::OnDestroy()
{
    const QQuickWindow* window = sheet ? sheet->window() : nullptr;
    const QQuickItem* focused = window ? window->activeFocusItem() : nullptr;
    // If something outside the sheet has taken the focus, for instance another dialog, it keeps
    // it. Without a sheet there is no window and `focused` is null, so the sheet is not
    // dereferenced.
    const bool hadKeyboard = !focused || focused == sheet || sheet->isAncestorOf(focused);
    // The earlier item may have been deleted, taken out of its window or hidden in the meantime.
    if (hadKeyboard && previousFocus && previousFocus->window() && previousFocus->isVisible())
        previousFocus->forceActiveFocus();
}

void ModalController::SetButtonsEnabled(bool enabled)
{
    for (Button* button : buttons)
        button->SetInteractable(enabled);
}

} // namespace Quillby
