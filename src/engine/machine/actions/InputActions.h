#pragma once

// The standard actions that wait for the player. With nothing to wait on, they finish at once.

#include "engine/base/Types.h"
#include "engine/machine/MachineAction.h"

namespace Quillby {
class Button;
class Draggable;
} // namespace Quillby

namespace Quillby::StandardActions {

/// Waits on the buttons of `target`. Unless `gate` is off they are interactable only meanwhile, so that once the player
/// has answered, further touches do nothing.
class AwaitButtons : public MachineAction {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QVariant target MEMBER target)
    Q_PROPERTY(bool gate MEMBER gate)
    Q_PROPERTY(QString storeObject MEMBER storeObject)
    Q_PROPERTY(QString storeIndex MEMBER storeIndex)
    /// The event to raise for an answer.
    Q_PROPERTY(QString answered MEMBER answered)

protected:
    virtual void Listen(Button& button) = 0;
    virtual void Close();
    void Answer(Button& button);

    void OnEnter() override;
    void OnExit() override { Close(); }

private:
    QVariant target;
    QString storeObject;
    QString storeIndex;
    QString answered;
    QList<QPointer<Button>> buttons;
    bool gate = true;
};

class AwaitTap : public AwaitButtons {
    Q_OBJECT
    QML_ELEMENT

    void Listen(Button& button) override;
};

/// Waits until one of the draggables of `target` is let go over one of `zones`. It stays where it was dropped; one that
/// misses glides home, and the wait goes on.
class AwaitDrop : public AwaitButtons {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant zones MEMBER zones)
    Q_PROPERTY(QString storeZone MEMBER storeZone)
    Q_PROPERTY(QString storeZoneIndex MEMBER storeZoneIndex)

    void OnEnter() override;
    void Listen(Button& button) override;
    void Close() override;
    void Drop(Draggable& piece, Vector2 pointer);
    /// The nearest zone under the piece or the pointer, or -1.
    int ZoneUnder(const Draggable& piece, Vector2 pointer) const;
    void ShowZones(bool open, int hovered = -1) const;

    QVariant zones;
    QString storeZone;
    QString storeZoneIndex;
    bool areZonesOpen = false;
};

/// Waits until the `text` of `target` is `length` long, when that is set, or is sent with Enter or the `submit` button.
/// An empty text cannot be sent.
class AwaitText : public MachineAction {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* target MEMBER target)
    Q_PROPERTY(QVariant submit MEMBER submit)
    Q_PROPERTY(int length MEMBER length)
    Q_PROPERTY(QString storeResult MEMBER storeResult)

    void OnEnter() override;
    void OnUpdate(float deltaTime) override;
    QString Text() const;
    void Submit();

    QPointer<QObject> target;
    QVariant submit;
    int length = 0;
    QString storeResult;
};

} // namespace Quillby::StandardActions
