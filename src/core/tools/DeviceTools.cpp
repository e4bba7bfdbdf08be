/*
 * Requests the configured orientation at start on mobile platforms other than Chromebooks; the
 * feature lookup runs once and its answer stays in a function-local static.
 */
#include "core/tools/DeviceTools.h"

#include "engine/device/DeviceFacts.h"

namespace Quillby {

bool ChromebookDetection::IsChromebook()
{
    static const bool isChromebook = DeviceFacts::HasSystemFeature("org.chromium.arc.device_management");
    return isChromebook;
}

void ScreenOrientationChanger::Start()
{
    if (DeviceFacts::IsMobilePlatform() && !ChromebookDetection::IsChromebook())
        DeviceScreen::RequestOrientation(screenOrientationOnStartup);
}

} // namespace Quillby
