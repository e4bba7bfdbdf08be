#pragma once

#include "core/settings/SettingData.h"
#include "engine/async/Task.h"

namespace Quillby {

/// The backend's feature switches, cached on the device.
class SettingsManager {
public:
    /// Loads the cache. An unreadable one is set aside.
    Task<> InitializeAsync();

    /// Refreshes the switches from the backend. One that cannot be fetched keeps its cached value.
    Task<> RequestSettings(bool saveResult);

    /// False for an unknown switch.
    bool GetSettingValue(const QString& identifier) const;

    RecordList<SettingData> settingsData;

private:
    bool isInitialized = false;
};

} // namespace Quillby
