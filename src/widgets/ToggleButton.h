#pragma once

#include "engine/ui/Button.h"

namespace Quillby {

/// Shows a button as on or off, by whichever of its parts the template wires. It does not switch itself when clicked:
/// its owner or a toggle controller does. It starts off.
class ToggleButton : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isOn READ IsOn NOTIFY isOnChanged)
    Q_PROPERTY(QColor deselectedImageColor MEMBER deselectedImageColor)
    Q_PROPERTY(QColor deselectedTextColor MEMBER deselectedTextColor)
    Q_PROPERTY(QColor selectedImageColor MEMBER selectedImageColor)
    Q_PROPERTY(QColor selectedTextColor MEMBER selectedTextColor)
    /// A picture with an off picture is swapped for it, and both take the deselected colour.
    Q_PROPERTY(Quillby::Graphic* image MEMBER image)
    Q_PROPERTY(Quillby::Graphic* imageOff MEMBER imageOff)
    Q_PROPERTY(Quillby::Graphic* vectorImage MEMBER vectorImage)
    Q_PROPERTY(Quillby::Graphic* vectorImageOff MEMBER vectorImageOff)
    Q_PROPERTY(Quillby::SceneObject* tickDisabled MEMBER tickDisabled)
    Q_PROPERTY(Quillby::SceneObject* tickEnabled MEMBER tickEnabled)
    Q_PROPERTY(Quillby::Graphic* text MEMBER text)
    Q_PROPERTY(Quillby::Button* button MEMBER button REQUIRED)

public:
    void ActivateButton(bool isActive);
    bool IsOn() const { return isOn; }
    /// Records the state without redrawing the wired parts.
    void SetIsOn(bool value);
    Button* GetButton() const { return button; }

Q_SIGNALS:
    void isOnChanged();

protected:
    void Awake() override;

private:
    void ShowPictures(Graphic* on, Graphic* off) const;

    bool isOn = false;
    QColor deselectedImageColor{239, 244, 245};
    QColor deselectedTextColor{88, 84, 95};
    QColor selectedImageColor{0, 0, 0, 0};
    QColor selectedTextColor{0, 0, 0, 0};
    Graphic* image = nullptr;
    Graphic* imageOff = nullptr;
    Graphic* vectorImage = nullptr;
    Graphic* vectorImageOff = nullptr;
    SceneObject* tickDisabled = nullptr;
    SceneObject* tickEnabled = nullptr;
    Graphic* text = nullptr;
    Button* button = nullptr;
};

} // namespace Quillby
