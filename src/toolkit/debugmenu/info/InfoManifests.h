#pragma once

// The facts of the build and of the device, as the information page lists them and a report carries them.

#include <QList>
#include <QString>

namespace Quillby {

struct InfoFact {
    QString title;
    QString value;
    /// What the report calls it, where that is not the title.
    QString reportLabel;
};

struct CloudBuildManifest {
    /// From the built-in resource; empty without it.
    static CloudBuildManifest Load();

    QList<InfoFact> Facts() const;

    QString scmCommitId;
    QString scmBranch;
    QString buildNumber;
    QString buildStartTime;
    QString projectId;
    QString bundleId;
    QString engineVersion;
    QString xcodeVersion;
    QString cloudBuildTargetName;
};

/// A snapshot of the device. The screen's resolution and the battery are read afresh at each use.
class DeviceInfoManifest {
public:
    DeviceInfoManifest();

    static QString ScreenResolution();
    static QString BatteryStatus();
    static QString BatteryLevel();
    QList<InfoFact> Facts() const;

private:
    QList<InfoFact> system;
    QList<InfoFact> graphics;
    QList<InfoFact> features;
};

} // namespace Quillby
