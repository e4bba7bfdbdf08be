#pragma once

// Stands beside a character's animator, so that a game can start an animation and be told when it is over.
//
// A callback waits under the name of its trigger or integer. It runs at the end of the clip that the name starts,
// unless a SendTriggerEnter or SendTriggerExit in any of the animator's clips claims the name, to choose the moment.

#include "engine/animation/Animator.h"

namespace Quillby {

class SkeletonTriggerAnimator : public Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    Animator* GetAnimator() const { return animator; }

    void ResetTriggers();
    void SetTrigger(const QString& trigger);
    void SetInteger(const QString& integerName, int value);
    /// While a callback is pending under the name, these two log a warning and do nothing else. They yield whether the
    /// callback is going to run, and keep it only then: when a clip answers the trigger, or when the value starts a
    /// clip that is not already playing.
    bool SetTrigger(const QString& trigger, Callback<> callback);
    bool SetInteger(const QString& integerName, int value, Callback<> callback);

    /// Runs the callback pending under the name, which is by then free again.
    void TriggerExit(const QString& trigger);

protected:
    void Awake() override;

private:
    struct Pending {
        Callback<> callback;
        /// The clip that the name has started since.
        const Clip* clip = nullptr;
    };

    bool Register(const QString& name, Callback<> callback);
    bool IsClaimed(const QString& name) const;
    void HandleClipEnter(const Clip* clip);
    void HandleClipEnd(const Clip* clip);

    QHash<QString, Pending> triggerCallbacks;
    QPointer<Animator> animator;
    QStringList triggers;
};

} // namespace Quillby
