/*
 * Keeps the switches in one in-memory list, which is loaded from the device, updated by requests
 * and read by identifier. A request replaces an entry or adds one, so InitializeAsync has to come
 * first, as its load overwrites the whole list.
 */
#include "core/settings/SettingsManager.h"

#include "core/persistence/Persistence.h"
#include "core/settings/GetSettingTask.h"
#include "core/startup/AlreadyInitializedException.h"
#include "core/web/Endpoint.h"
#include "learners/account/AccountDefines.h"

namespace Quillby {

using AccountDefines::Persist::SETTINGS_FOLDER;
using AccountDefines::Persist::SETTINGS_PATH;

Task<> SettingsManager::InitializeAsync()
{
    if (isInitialized)
        throw AlreadyInitializedException{"SettingsManager"};
    Persistence::CreateDirectories({SETTINGS_FOLDER});
    settingsData = co_await Persistence::LoadOrSetAside<RecordList<SettingData>>(SETTINGS_PATH);
    // Set only after the load, so a load that throws leaves the manager open to another try.
    isInitialized = true;
}

Task<> SettingsManager::RequestSettings(bool saveResult)
{
    if (const auto fresh = co_await GetSettingTask::Execute(Endpoint::ZELAvailable(), true)) {
        // The old entry goes first, because GetSettingValue stops at the first match and would go
        // on reading the stale value.
        std::erase_if(settingsData, [&](const auto& cached) { return cached->identifier == fresh->identifier; });
        settingsData.push_back(fresh);
    }
    // Runs after a failed fetch as well, and then writes the list unchanged.
    if (saveResult)
        co_await Persistence::SaveAsync(settingsData, SETTINGS_PATH);
}

bool SettingsManager::GetSettingValue(const QString& identifier) const
{
    const auto setting = std::ranges::find(settingsData, identifier, &SettingData::identifier);
    return setting != settingsData.end() && (*setting)->value;
}

} // namespace Quillby
