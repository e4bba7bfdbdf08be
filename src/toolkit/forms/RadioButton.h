#pragma once

#include "engine/ui/Toggle.h"
#include "toolkit/forms/AbstractFormField.h"

namespace Quillby {

/// One option of a RadioField. A subclass shows it and tells when it is picked.
class RadioButton : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString optionId MEMBER id)

public:
    QString Id() const { return id; }
    virtual void SetSelected(bool /*selected*/) {}

    Event<> OnSelected;

protected:
    void NotifySelected() { OnSelected.Raise(); }

private:
    QString id;
};

/// An option that is shown and picked by the toggle in which it stands.
class ToggleRadioButton : public RadioButton {
    Q_OBJECT
    QML_ELEMENT

public:
    void SetSelected(bool selected) override { RequireSibling<Toggle>(*this)->SetIsOn(selected); }

protected:
    void Awake() override
    {
        RequireSibling<Toggle>(*this)->OnClick.Subscribe(this, [this] { NotifySelected(); });
    }
};

} // namespace Quillby
