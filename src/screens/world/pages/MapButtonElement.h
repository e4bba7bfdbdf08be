#pragma once

#include "engine/ui/Button.h"

namespace Quillby {

class Animator;

/// Something on a page that is tapped, and may be locked. It starts out locked.
class MapButtonElement : public Behaviour {
    Q_OBJECT
    QML_ANONYMOUS
    Q_MOC_INCLUDE("engine/animation/Animator.h")
    Q_PROPERTY(Quillby::Button* button MEMBER button REQUIRED)
    Q_PROPERTY(Quillby::Animator* animator MEMBER animator)
    Q_PROPERTY(bool unlocked READ IsUnlocked NOTIFY unlockedChanged)

public:
    using Behaviour::Behaviour;

    Quillby::Button* Button() const { return button; }
    bool IsUnlocked() const { return unlocked; }

Q_SIGNALS:
    void unlockedChanged();
    /// A touch began on it while it is locked. The template answers at once, so that no touch goes unnoticed.
    void refused();

protected:
    void Awake() override;

    void SetUnlocked(bool value);
    /// These two do nothing without an animator.
    void SetAnimatorBool(const QString& parameter, bool value);
    void SetAnimatorTrigger(const QString& trigger);

private:
    Quillby::Button* button = nullptr;
    Animator* animator = nullptr;
    bool unlocked = false;
};

} // namespace Quillby
