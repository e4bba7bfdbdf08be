#pragma once

#include "widgets/ToggleButton.h"

namespace Quillby {

/// A radio group: a click on one of its toggle buttons switches that one on and the others off.
class ButtonMultiToggleController : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<Quillby::ToggleButton> toggleButtons READ ToggleButtonList)
    Q_PROPERTY(int currentActiveButton MEMBER currentActiveButton)

public:
    const QList<ToggleButton*>& ToggleButtons() const { return toggleButtons; }
    int CurrentActiveButton() const { return currentActiveButton; }
    /// An index outside the group switches them all off.
    void SwitchButton(int buttonIndex);
    /// Leaves the current index as it is.
    void SwitchAll(bool isActive);

protected:
    void Awake() override;

private:
    QQmlListProperty<ToggleButton> ToggleButtonList() { return {this, &toggleButtons}; }

    QList<ToggleButton*> toggleButtons;
    int currentActiveButton = 0;
};

} // namespace Quillby
