/*
 * Reports size, density and shape from the engine's window, and remembers the orientation and
 * sleep timeout that the app asks for. A requested orientation is only stored and handed back; it
 * does not turn the window. The sleep timeout reaches the desktop over D-Bus, and only when it
 * changes to or from NEVER_SLEEP.
 */
#include "engine/device/DeviceScreen.h"

#include "engine/Engine.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QScreen>

namespace Quillby::DeviceScreen {

namespace {

ScreenOrientation requestedOrientation = ScreenOrientation::AutoRotation;
int sleepTimeout = SYSTEM_SLEEP_SETTING;

/// The desktop lifts an inhibition when the connection that asked for it closes, so there is no reply to wait for.
void KeepAwake(bool awake)
{
    // Both branches must use the same name, for closing the connection finds it by that name.
    const QString connection = "screen-saver";
    const QString service = "org.freedesktop.ScreenSaver";
    if (!awake) {
        QDBusConnection::disconnectFromBus(connection);
    } else if (qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS") &&
               QGuiApplication::platformName() != "offscreen") {
        auto inhibit = QDBusMessage::createMethodCall(service, "/org/freedesktop/ScreenSaver", service, "Inhibit");
        inhibit << QCoreApplication::applicationName() << QString("Playing a video");
        // No copy of the connection is kept, because it closes only once the last copy is gone.
        QDBusConnection::connectToBus(QDBusConnection::SessionBus, connection).send(inhibit);
    }
}

} // namespace

QSize Size()
{
    const QWindow& window = Engine::Instance().Window();
    // Qt gives the size in logical units: 800 by 600 at a ratio of 1.5 is 1200 by 900 pixels.
    return window.size() * window.devicePixelRatio();
}

float Dpi()
{
    const QScreen* screen = Engine::Instance().Window().screen();
    // 0 when the window has no screen.
    return screen ? static_cast<float>(screen->physicalDotsPerInch() * screen->devicePixelRatio()) : 0;
}

bool IsPortrait()
{
    // A square window counts as landscape.
    return Size().width() < Size().height();
}

ScreenOrientation Orientation()
{
    if (requestedOrientation != ScreenOrientation::AutoRotation)
        return requestedOrientation;
    return IsPortrait() ? ScreenOrientation::Portrait : ScreenOrientation::LandscapeLeft;
}

void RequestOrientation(ScreenOrientation orientation)
{
    requestedOrientation = orientation;
}

int SleepTimeout()
{
    return sleepTimeout;
}

void SetSleepTimeout(int seconds)
{
    // Going from -2 to 30 sends nothing, and setting -1 twice asks the desktop only once.
    if ((seconds == NEVER_SLEEP) != (sleepTimeout == NEVER_SLEEP))
        KeepAwake(seconds == NEVER_SLEEP);
    sleepTimeout = seconds;
}

} // namespace Quillby::DeviceScreen
