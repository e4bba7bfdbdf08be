#pragma once

// The actions that speak and play sounds. A clip is an AudioClip or its address.

#include "activities/framework/Narration.h"
#include "engine/machine/MachineAction.h"

namespace Quillby::StateMachineExtentions {

/// Speaks `clip`, which may be an array of clips, or the built-in `line` ("Voice/listen"), in the game's one voice. It
/// finishes when it has been said or another Say takes over, and falls silent when its state is left. With `wait` off
/// it finishes at once and the speech goes on.
class Say : public MachineAction {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant clip MEMBER clip)
    Q_PROPERTY(QString line MEMBER line)
    Q_PROPERTY(bool wait MEMBER wait)

    void OnEnter() override;
    void OnUpdate(float deltaTime) override;
    void OnExit() override;

    QVariant clip;
    QString line;
    bool wait = true;
    QPointer<Narration> narration;
    int speech = 0;
};

/// Starts an effect, the built-in `sound` ("Sounds/pop") or `clip`, and finishes at once.
class PlaySound : public MachineAction {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString sound MEMBER sound)
    Q_PROPERTY(QVariant clip MEMBER clip)
    Q_PROPERTY(float volume MEMBER volume)

    void OnEnter() override;

    QString sound;
    QVariant clip;
    float volume = 1;
};

} // namespace Quillby::StateMachineExtentions
