/*
 * Collects build and device facts into ordered lists of title, value and optional report label.
 * The build's come from a JSON resource, apart from the version, which is asked of the running
 * app. The device's are gathered in the constructor, apart from the resolution and the battery,
 * which have static readers that Facts calls each time. The order in these lists is the order of
 * the rows and of the report's lines.
 */
#include "toolkit/debugmenu/info/InfoManifests.h"

#include "engine/assets/Resources.h"
#include "engine/base/Format.h"
#include "engine/device/AppFacts.h"
#include "engine/device/DeviceFacts.h"
#include "engine/device/DeviceScreen.h"

#include <QJsonObject>

namespace Quillby {
namespace {

QString Truth(bool value)
{
    return value ? "True" : "False";
}

} // namespace

CloudBuildManifest CloudBuildManifest::Load()
{
    // A key that is absent, or whose value is not a JSON string, gives an empty string, so a build
    // number written as 42 rather than "42" would be empty.
    const QJsonObject json = Resources::LoadJson("KelvoCloudBuildManifest").object();
    return {.scmCommitId = json["scmCommitId"].toString(),
            .scmBranch = json["scmBranch"].toString(),
            .buildNumber = json["buildNumber"].toString(),
            .buildStartTime = json["buildStartTime"].toString(),
            .projectId = json["projectId"].toString(),
            .bundleId = json["bundleId"].toString(),
            .engineVersion = json["kelvoVersion"].toString(),
            .xcodeVersion = json["xcodeVersion"].toString(),
            .cloudBuildTargetName = json["cloudBuildTargetName"].toString()};
}

QList<InfoFact> CloudBuildManifest::Facts() const
{
    // A third entry replaces the title in the report only: the version is titled "Version" on the
    // page and "Build Version" in the mail.
    return {{"Cloud Build Target Name", cloudBuildTargetName},
            {"Project Id", projectId},
            {"Bundle Id", bundleId},
            {"Version", AppFacts::Version(), "Build Version"},
            {"Build Number", buildNumber},
            {"Branch", scmBranch},
            {"Kelvo Version", engineVersion},
            {"xCode Version", xcodeVersion},
            {"Commit Id", scmCommitId},
            {"Build Start Time", buildStartTime}};
}

DeviceInfoManifest::DeviceInfoManifest()
{
    using namespace DeviceFacts;
    system = {{"Device Name", DeviceName()},
              {"Device Model", DeviceModel()},
              {"Device Type", DeviceTypeName()},
              {"Operating System", OperatingSystem()},
              {"Operating System Family", OperatingSystemFamily()},
              {"System Memory Size", QString::number(SystemMemorySize())},
              {"Processor Type", ProcessorType()},
              {"Processor Count", QString::number(ProcessorCount())}};

    // Kept as QSizeF so that the ratio below is a fractional division; in integers 1920 / 1080
    // would give 1.
    const QSizeF screen = DeviceScreen::Size();
    const GraphicsFacts card = Graphics();
    // Takes the larger of the two ratios, so turning the device does not matter: 1080 by 1920 and
    // 1920 by 1080 both give 1.77778.
    graphics = {{"Screen Aspect Ratio",
                 QString::number(std::max(screen.width() / screen.height(), screen.height() / screen.width()))},
                {"Screen DPI", QString::number(DeviceScreen::Dpi())},
                {"Graphics Device Name", card.deviceName},
                {"Graphics Device Type", card.deviceType, "Graphics DeviceType"},
                {"Graphics Device Vendor", card.vendor},
                {"Graphics Memory Size", QString::number(card.memorySize)},
                {"Graphics Shader Level", QString::number(card.shaderLevel)},
                {"Graphics Multi Threaded", Truth(card.isMultiThreaded)}};

    features = {
        {"Supports Vibration", Truth(Supports(DeviceFeature::Vibration))},
        {"Supports Shadows", Truth(Supports(DeviceFeature::Shadows))},
        {"Supports Instancing", Truth(Supports(DeviceFeature::Instancing))},
        {"Supports Location Services", Truth(Supports(DeviceFeature::LocationService)), "Supports Location Service"},
        {"Supports Accelerometer", Truth(Supports(DeviceFeature::Accelerometer))},
        {"Supports Gyroscope", Truth(Supports(DeviceFeature::Gyroscope))},
        {"Supports Audio", Truth(Supports(DeviceFeature::Audio))}};
}

QString DeviceInfoManifest::ScreenResolution()
{
    const QSize size = DeviceScreen::Size();
    // A square screen counts as landscape; 1080 by 1920 gives "1080x1920 (Portrait)".
    return Format("{0}x{1} ({2})", size.width(), size.height(),
                  size.width() < size.height() ? "Portrait" : "Landscape");
}

QString DeviceInfoManifest::BatteryStatus()
{
    return DeviceFacts::Battery().status;
}

QString DeviceInfoManifest::BatteryLevel()
{
    // A level of 0.5 gives "50%".
    return QString::number(DeviceFacts::Battery().level * 100) + '%';
}

QList<InfoFact> DeviceInfoManifest::Facts() const
{
    // Puts the fresh readings between the stored lists, so two calls on one manifest can differ in
    // the resolution and battery lines alone.
    return system + QList<InfoFact>{{"Screen Resolution", ScreenResolution()}} + graphics +
           QList<InfoFact>{{"Battery Status", BatteryStatus()}, {"Battery Level", BatteryLevel()}} + features;
}

} // namespace Quillby
