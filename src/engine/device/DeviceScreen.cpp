#include "engine/device/DeviceScreen.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

namespace Quillby::DeviceScreen {

namespace {

ScreenOrientation requestedOrientation = ScreenOrientation::AutoRotation;
int sleepTimeout = SYSTEM_SLEEP_SETTING;

/// The desktop lifts an inhibition when the connection that asked for it closes, so there is no reply to wait for.
void KeepAwake(bool awake)
{
    const QString connection = "screen-saver";
    const QString service = "org.freedesktop.ScreenSaver";
    if (!awake) {
        QDBusConnection::disconnectFromBus(connection);
    } else if (qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS") &&
               QGuiApplication::platformName() != "offscreen") {
        auto inhibit = QDBusMessage::createMethodCall(service, "/org/freedesktop/ScreenSaver", service, "Inhibit");
        inhibit << QCoreApplication::applicationName() << QString("Playing a video");
        QDBusConnection::connectToBus(QDBusConnection::SessionBus, connection).send(inhibit);
    }
}

} // namespace

QWindow* Window()
{
    return QGuiApplication::topLevelWindows().value(0);
}

QSize Size()
{
    const QWindow* window = Window();
    return window ? window->size() * window->devicePixelRatio() : QSize(0, 0);
}

float Dpi()
{
    const QScreen* screen = Window() ? Window()->screen() : QGuiApplication::primaryScreen();
    return screen ? static_cast<float>(screen->physicalDotsPerInch() * screen->devicePixelRatio()) : 0;
}

bool IsPortrait()
{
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
    if ((seconds == NEVER_SLEEP) != (sleepTimeout == NEVER_SLEEP))
        KeepAwake(seconds == NEVER_SLEEP);
    sleepTimeout = seconds;
}

} // namespace Quillby::DeviceScreen
