/*
 * Declares a tab page whose two buttons each bring up one of two fact lists, with a single bool
 * deciding which is active.
 */
#pragma once

#include "toolkit/debugmenu/AbstractDebugMenuTabPage.h"
#include "toolkit/debugmenu/info/InfoSubPages.h"

namespace Quillby {

/// Switches between the facts of the build and those of the device.
class InformationPage : public AbstractDebugMenuTabPage {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quillby::Button* buildInfoButton MEMBER buildInfoButton REQUIRED)
    Q_PROPERTY(Quillby::Button* deviceInfoButton MEMBER deviceInfoButton REQUIRED)
    Q_PROPERTY(Quillby::CloudBuildInfoPage* buildInfoPage MEMBER buildInfoPage REQUIRED)
    Q_PROPERTY(Quillby::DeviceInfoPage* deviceInfoPage MEMBER deviceInfoPage REQUIRED)

protected:
    void Awake() override;

private:
    // True shows the build's facts, false the device's; both pages and both buttons are set
    // together, so each pair stays opposite.
    void ShowBuildInfo(bool shown);

    Button* buildInfoButton = nullptr;
    Button* deviceInfoButton = nullptr;
    CloudBuildInfoPage* buildInfoPage = nullptr;
    DeviceInfoPage* deviceInfoPage = nullptr;
};

} // namespace Quillby
