/*
 * Connects a service to the user record, starts it, and filters the events it is given.
 */
#include "core/analytics/AnalyticsService.h"

#include "core/analytics/AnalyticsUserData.h"
#include "engine/base/Log.h"

namespace Quillby {

AnalyticsService::AnalyticsService(QString name, QStringList ignoredEvents)
    : name(std::move(name)), ignoredEvents(std::move(ignoredEvents))
{
}

Task<> AnalyticsService::InitializeAsync(AnalyticsUserData* data)
{
    // Set before StartAsync, because the implementations read it there. The record is not owned
    // and must outlive the service.
    userData = data;
    userData->OnProfilePropertiesChanged.Subscribe(lifetime, [this](AnalyticsDefines::UserDataEventType type) {
        static constexpr std::array TYPE_NAMES{"NoChange", "UserCleared", "UserSet", "UserUpdated"};
        // A kind without a name in the array makes at() throw before the handler runs.
        Log::Info("{} HandleUserPropertiesChanged: eventType = {}", name, TYPE_NAMES.at(static_cast<size_t>(type)));
        HandleUserPropertiesChanged(type);
    });
    return StartAsync();
}

void AnalyticsService::LogEvent(const QString& eventName, const QVariantMap& parameters)
{
    // An ignored event is dropped silently; the match is exact and case-sensitive.
    if (!ignoredEvents.contains(eventName))
        HandleLogEvent(eventName, parameters);
}

} // namespace Quillby
