#pragma once

#include <QObject>
#include <QSize>
#include <QtQml/qqmlregistration.h>

/// The screen as the app meets it, which on a desktop is its window.
namespace Quillby::DeviceScreen {
Q_NAMESPACE
QML_ELEMENT

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };
Q_ENUM_NS(ScreenOrientation)

/// Sleep timeouts other than a number of seconds.
constexpr int NEVER_SLEEP = -1;
constexpr int SYSTEM_SLEEP_SETTING = -2;

/// In pixels.
QSize Size();
float Dpi();
/// Whether the picture is taller than it is wide, whatever orientation was requested.
bool IsPortrait();

/// The requested orientation, which a desktop grants at once; under AutoRotation, the one that the window's shape
/// implies.
ScreenOrientation Orientation();
void RequestOrientation(ScreenOrientation orientation);

int SleepTimeout();
/// A desktop keeps its own timeout: it only tells NEVER_SLEEP from every other value.
void SetSleepTimeout(int seconds);

} // namespace Quillby::DeviceScreen

namespace Quillby {
using DeviceScreen::ScreenOrientation;
}
