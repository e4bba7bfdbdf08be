#pragma once

#include "engine/ui/Button.h"

namespace Quillby {

/// A button that is on or off, and flips at each click.
class Toggle : public Button {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isOn READ IsOn WRITE SetIsOn NOTIFY isOnChanged)

public:
    explicit Toggle(QQuickItem* parent = nullptr);

    bool IsOn() const { return isOn; }
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);

    Event<bool> OnValueChanged;

Q_SIGNALS:
    void isOnChanged();

private:
    bool isOn = false;
};

} // namespace Quillby
