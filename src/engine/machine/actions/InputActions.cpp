/*
 * Waits for the player to tap, drop or type an answer, stores it in the machine's variables and
 * finishes. Buttons and draggables share one path: OnEnter records and opens the targets, Listen
 * hooks up each one, and Answer stores the choice, closes the targets and finishes. OnExit calls
 * Close too, so a second Close must find nothing left to do. Answers that arrive when the action
 * is no longer running are ignored.
 */
#include "engine/machine/actions/InputActions.h"

#include "engine/scene/Input.h"
#include "engine/ui/Displacement.h"
#include "engine/ui/Draggable.h"
#include "engine/ui/DropZone.h"

namespace Quillby::StandardActions {

void AwaitButtons::OnEnter()
{
    for (Button* button : MachineValue::Objects<Button>(target)) {
        // Null entries are kept so that the stored index is the position in `target`: for a null
        // followed by one button, a tap stores 1.
        buttons.append(button);
        if (!button)
            continue;
        if (gate)
            button->SetInteractable(true);
        Listen(*button);
        Hold();
    }
}

void AwaitButtons::Answer(Button& button)
{
    if (!IsRunning())
        return;
    Variable(storeObject).Set<QObject*>(&button);
    // The index has to be read before Close, which empties the list.
    Variable(storeIndex).Set(static_cast<int>(buttons.indexOf(&button)));
    Close();
    Finish(answered);
}

void AwaitButtons::Close()
{
    for (const auto& button : std::exchange(buttons, {})) {
        if (button && gate)
            button->SetInteractable(false);
    }
}

void AwaitTap::Listen(Button& button)
{
    button.OnClick.Subscribe(Scope(), [this, &button] { Answer(button); });
}

void AwaitDrop::OnEnter()
{
    if (MachineValue::Elements(zones).isEmpty())
        return;
    areZonesOpen = true;
    ShowZones(true);
    AwaitButtons::OnEnter();
}

void AwaitDrop::Listen(Button& button)
{
    auto* piece = qobject_cast<Draggable*>(&button);
    if (!piece)
        throw std::invalid_argument("a target is not a Draggable");
    piece->OnDropped.Subscribe(Scope(), [this, piece](Vector2 pointer) { Drop(*piece, pointer); });
    piece->OnCarried.Subscribe(Scope(), [this, piece](Vector2 pointer) {
        if (IsRunning())
            ShowZones(true, ZoneUnder(*piece, pointer));
    });
}

void AwaitDrop::Close()
{
    // The flag keeps the zones untouched when OnEnter returned early or they were already closed.
    if (std::exchange(areZonesOpen, false))
        ShowZones(false);
    AwaitButtons::Close();
}

void AwaitDrop::Drop(Draggable& piece, Vector2 pointer)
{
    if (!IsRunning())
        return;
    const int index = ZoneUnder(piece, pointer);
    // A miss clears the hover look and leaves the action running, so the piece can be dropped
    // again.
    if (index < 0)
        return ShowZones(true);
    Displacement& displacement = Displacement::Of(piece);
    // Jumping to the offset it already has keeps the piece where it was let go.
    displacement.JumpTo(displacement.Offset());
    Variable(storeZone).SetValue(MachineValue::Elements(zones).value(index));
    Variable(storeZoneIndex).Set(index);
    Answer(piece);
}

int AwaitDrop::ZoneUnder(const Draggable& piece, Vector2 pointer) const
{
    const Vector2 centre{piece.WorldRect().center()};
    const QList<DropZone*> candidates = MachineValue::Objects<DropZone>(zones);
    int nearest = -1;
    float shortest = std::numeric_limits<float>::max();
    for (int i = 0; i < candidates.size(); ++i) {
        const DropZone* zone = candidates[i];
        // Either the piece's centre or the pointer may hit, so a large piece held by its edge can
        // still land. Nearness is then measured from the centre alone: of two hit zones 30 and 12
        // away the second wins, and on a tie the earlier one does.
        if (!zone || !zone->isVisible() || !(zone->ContainsWorldPoint(centre) || zone->ContainsWorldPoint(pointer)))
            continue;
        if (const float distance = centre.distanceToPoint(Vector2{zone->WorldRect().center()}); distance < shortest) {
            shortest = distance;
            nearest = i;
        }
    }
    return nearest;
}

void AwaitDrop::ShowZones(bool open, int hovered) const
{
    const QList<DropZone*> candidates = MachineValue::Objects<DropZone>(zones);
    for (int i = 0; i < candidates.size(); ++i) {
        if (candidates[i])
            candidates[i]->SetLook(open, i == hovered);
    }
}

void AwaitText::OnEnter()
{
    if (!target)
        return;
    Hold();
    Input::OnKeyPress().Subscribe(Scope(), [this](const KeyPress& press) {
        if (press.key == Qt::Key_Return || press.key == Qt::Key_Enter)
            Submit();
    });
    for (Button* button : MachineValue::Objects<Button>(submit)) {
        if (button)
            button->OnClick.Subscribe(Scope(), [this] { Submit(); });
    }
}

void AwaitText::OnUpdate(float /*deltaTime*/)
{
    // With a length of 4 the text is sent in the first frame that finds four characters; 0 leaves
    // sending to the keys and buttons.
    if (length > 0 && Text().size() >= length)
        Submit();
}

QString AwaitText::Text() const
{
    return target ? target->property("text").toString() : QString{};
}

void AwaitText::Submit()
{
    // A target that has been destroyed also reads as empty text and is refused here.
    if (!IsRunning() || Text().isEmpty())
        return;
    Variable(storeResult).Set(Text());
    Finish();
}

} // namespace Quillby::StandardActions
