#pragma once

#include "widgets/ToggleButton.h"

namespace Quillby {

/// Flips one toggle button at each click and reports its new state.
class ButtonSingleToggleController : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quillby::ToggleButton* toggleButton MEMBER toggleButton REQUIRED)

public:
    void SwitchButton();

    Event<bool> OnClick;

protected:
    void Awake() override;

private:
    ToggleButton* toggleButton = nullptr;
    bool isActive = false;
};

} // namespace Quillby
