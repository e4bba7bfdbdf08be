/*
 * Answers questions about the machine from Qt, sysconf and the text files that Linux keeps under
 * /proc and /sys. The helpers turn a missing file or a failed match into empty text, and the
 * public functions then put a fallback in its place. Nothing is cached, so each call asks again.
 * What depends on the renderer is asked of the engine's window.
 */
#include "engine/device/DeviceFacts.h"

#include "engine/Engine.h"
#include "engine/device/DataFolder.h"

#include <QDir>
#include <QNetworkInterface>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QThread>

#include <unistd.h>

#include <algorithm>

namespace Quillby::DeviceFacts {

namespace {

QString OrUnknown(const QString& text)
{
    return text.isEmpty() ? "Unknown" : text;
}

QString ReadText(const QString& path)
{
    return QString::fromUtf8(DataFolder::Read(path).value_or("")).trimmed();
}

QString FirstMatch(const QString& pattern, const QString& text)
{
    return QRegularExpression(pattern).match(text).captured(1);
}

QFileInfoList Entries(const QString& folder, const QString& pattern)
{
    // The entries under /sys/class are links to folders, which QDir::Dirs lets through.
    return QDir(folder).entryInfoList({pattern}, QDir::Dirs | QDir::NoDotAndDotDot);
}

bool HasSensor(const QString& reading)
{
    return std::ranges::any_of(Entries("/sys/bus/iio/devices", "*"),
                               [&](const QFileInfo& sensor) { return QDir(sensor.filePath()).exists(reading); });
}

bool IsDrawnByOpenGl()
{
    return Engine::Instance().Window().rendererInterface()->graphicsApi() == QSGRendererInterface::OpenGL;
}

} // namespace

QString DeviceName()
{
    return OrUnknown(QSysInfo::machineHostName());
}

QString DeviceModel()
{
    const QString folder = "/sys/devices/virtual/dmi/id/";
    // With both files missing only the space is left; trimming it lets the fallback apply, such as
    // "x86_64 computer".
    const QString model = (ReadText(folder + "sys_vendor") + ' ' + ReadText(folder + "product_name")).trimmed();
    return model.isEmpty() ? QSysInfo::currentCpuArchitecture() + " computer" : model;
}

QString DeviceTypeName()
{
    return IsMobilePlatform() ? "Handheld" : "Desktop";
}

QString OperatingSystem()
{
    return QSysInfo::prettyProductName();
}

QString OperatingSystemFamily()
{
    const QString kernel = QSysInfo::kernelType();
    // "linux" becomes "Linux".
    return kernel.left(1).toUpper() + kernel.mid(1);
}

bool IsMobilePlatform()
{
    return QSysInfo::productType() == "android";
}

bool HasSystemFeature(const QString& /*name*/)
{
    return false;
}

bool Supports(DeviceFeature feature)
{
    // There is no default, so a compiler can warn of a feature added without a case. The last
    // return serves only values outside the enum.
    switch (feature) {
    case DeviceFeature::Vibration:
    case DeviceFeature::LocationService: return IsMobilePlatform();
    case DeviceFeature::Shadows:
    case DeviceFeature::Instancing: return IsDrawnByOpenGl();
    case DeviceFeature::Accelerometer: return HasSensor("in_accel_x_raw");
    case DeviceFeature::Gyroscope: return HasSensor("in_anglvel_x_raw");
    case DeviceFeature::Audio: return !Entries("/sys/class/sound", "card*").isEmpty();
    }
    return false;
}

int SystemMemorySize()
{
    // Multiplied in 64 bits, since the bytes would overflow an int: 4194304 pages of 4096 bytes
    // are 17179869184 bytes, and the shift by 20 makes that 16384 megabytes.
    return static_cast<int>((qint64{sysconf(_SC_PHYS_PAGES)} * sysconf(_SC_PAGE_SIZE)) >> 20);
}

QString ProcessorType()
{
    // The file repeats this line for each processor. The first match is enough, and it ends with
    // the line because the dot does not match a line break.
    const QString model = FirstMatch(R"(model name\s*: (.+))", ReadText("/proc/cpuinfo"));
    return model.isEmpty() ? QSysInfo::currentCpuArchitecture() : model;
}

int ProcessorCount()
{
    return QThread::idealThreadCount();
}

GraphicsFacts Graphics()
{
    if (!IsDrawnByOpenGl())
        return {.deviceName = "Software renderer", .deviceType = "Software", .vendor = "Qt"};

    GraphicsFacts facts{.deviceName = OrUnknown({}), .deviceType = "OpenGL", .vendor = OrUnknown({})};
    facts.isMultiThreaded = qEnvironmentVariable("QSG_RENDER_LOOP") != "basic";
    // The file holds bytes. Where it is missing, the empty text converts to 0.
    facts.memorySize = static_cast<int>(ReadText("/sys/class/drm/card0/device/mem_info_vram_total").toLongLong() >> 20);

    // glGetString needs a current context, so a temporary one is made here. The surface is
    // declared first and so outlives it. If no context can be had, the "Unknown" texts and the
    // shader level of 0 remain.
    QOffscreenSurface surface;
    surface.create();
    if (QOpenGLContext context; context.create() && context.makeCurrent(&surface)) {
        const auto ask = [&context](GLenum name) {
            return QString::fromUtf8(reinterpret_cast<const char*>(context.functions()->glGetString(name)));
        };
        facts.deviceName = ask(GL_RENDERER);
        facts.vendor = ask(GL_VENDOR);
        // "4.60" is matched as "4.6" and gives 46. Rounding absorbs the float's error, and no
        // match gives 0.
        facts.shaderLevel = qRound(FirstMatch(R"((\d+\.\d))", ask(GL_SHADING_LANGUAGE_VERSION)).toFloat() * 10);
    }
    return facts;
}

BatteryFacts Battery()
{
    const QFileInfoList batteries = Entries("/sys/class/power_supply", "BAT*");
    if (batteries.isEmpty())
        return {};
    const QString folder = batteries.first().filePath();
    // Only the first battery is read; a capacity of "85" gives 0.85.
    return {.status = OrUnknown(ReadText(folder + "/status")), .level = ReadText(folder + "/capacity").toFloat() / 100};
}

bool CanReach(const QUrl& address)
{
    // Loopback works without a network. A host name other than "localhost" makes a null
    // QHostAddress, which is not loopback, and is not looked up.
    if (address.host() == "localhost" || QHostAddress(address.host()).isLoopback())
        return true;
    // From here on the address plays no part: one running interface besides loopback is enough.
    return std::ranges::any_of(QNetworkInterface::allInterfaces(), [](const QNetworkInterface& link) {
        return link.flags().testFlag(QNetworkInterface::IsRunning) &&
               !link.flags().testFlag(QNetworkInterface::IsLoopBack);
    });
}

} // namespace Quillby::DeviceFacts
