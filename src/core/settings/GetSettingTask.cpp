/*
 * Fetches one setting with a GET and hands back its record. Execute wraps Request in an input
 * blocker when asked, and a fetch without a value becomes a null pointer.
 */
#include "core/settings/GetSettingTask.h"

#include "core/tasks/RequestSteps.h"

namespace Quillby::GetSettingTask {

Task<std::shared_ptr<SettingData>> Execute(QString endpoint, bool hasInputBlocker)
{
    Log::Info("GetSettingTask, endpoint: " + endpoint);
    return RequestSteps::BlockInputIf(hasInputBlocker, Request(endpoint));
}

Task<std::shared_ptr<SettingData>> Request(QString endpoint)
{
    co_return (co_await RequestSteps::Fetch(Http::Get(endpoint), HttpResponseExtensions::ToSetting)).value_or(nullptr);
}

} // namespace Quillby::GetSettingTask
