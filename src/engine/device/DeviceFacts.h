#pragma once

#include <QString>
#include <QUrl>

namespace Quillby {

enum class DeviceFeature { Vibration, Shadows, Instancing, LocationService, Accelerometer, Gyroscope, Audio };

struct GraphicsFacts {
    QString deviceName;
    QString deviceType; ///< The graphics interface in use, such as "OpenGL".
    QString vendor;
    int memorySize = 0;  ///< Megabytes; 0 when the driver does not tell.
    int shaderLevel = 0; ///< Ten times the shading language's version; 0 without shaders.
    bool isMultiThreaded = false;
};

struct BatteryFacts {
    QString status = "Unknown";
    float level = -1; ///< From 0 to 1; -1 without a battery.
};

/// What the device is and has, for support messages and the debug menu. A text that cannot be learnt is "Unknown".
namespace DeviceFacts {

QString DeviceName();
QString DeviceModel();
/// "Handheld" or "Desktop".
QString DeviceTypeName();
QString OperatingSystem();
QString OperatingSystemFamily();
/// True on a phone or tablet.
bool IsMobilePlatform();
/// Whether the Android package manager lists the feature; false where there is none to ask.
bool HasSystemFeature(const QString& name);
bool Supports(DeviceFeature feature);

/// In megabytes.
int SystemMemorySize();
QString ProcessorType();
int ProcessorCount();
GraphicsFacts Graphics();
BatteryFacts Battery();

/// False when the device has no network that could lead to the address. It sends nothing, so true promises nothing.
bool CanReach(const QUrl& address);

} // namespace DeviceFacts

} // namespace Quillby
