/*
 * Flips a two-state button at each click; both setters ignore an unchanged value, and SetIsOn
 * additionally raises OnValueChanged after the state has changed.
 */
#include "engine/ui/Toggle.h"

namespace Quillby {

Toggle::Toggle(QQuickItem* parent) : Button(parent)
{
    OnClick.Subscribe(this, [this] { SetIsOn(!isOn); });
}

void Toggle::SetIsOn(bool value)
{
    if (isOn == value)
        return;
    SetIsOnWithoutNotify(value);
    OnValueChanged.Raise(value);
}

void Toggle::SetIsOnWithoutNotify(bool value)
{
    if (std::exchange(isOn, value) != value)
        Q_EMIT isOnChanged();
}

} // namespace Quillby
