#pragma once

// What a scene places to set the device up.

#include "engine/device/DeviceScreen.h"
#include "engine/scene/Behaviour.h"

namespace Quillby {

namespace ChromebookDetection {

/// Asks the device once.
bool IsChromebook();

} // namespace ChromebookDetection

/// Turns the screen of a phone or tablet when it starts. A Chromebook and a desktop are left as they are.
class ScreenOrientationChanger : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quillby::DeviceScreen::ScreenOrientation screenOrientationOnStartup MEMBER screenOrientationOnStartup)

protected:
    void Start() override;

private:
    ScreenOrientation screenOrientationOnStartup = ScreenOrientation::Portrait;
};

/// Marks where a platform with audio sessions would choose one. This platform has none.
class AudioSessionSetter : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
};

} // namespace Quillby
