#pragma once

#include "core/settings/SettingData.h"
#include "engine/async/Task.h"

/// Fetches one feature switch. A failure shows its dialog and yields none.
namespace Quillby::GetSettingTask {

Task<std::shared_ptr<SettingData>> Execute(QString endpoint, bool hasInputBlocker);
Task<std::shared_ptr<SettingData>> Request(QString endpoint);

} // namespace Quillby::GetSettingTask
