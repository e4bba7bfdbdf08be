/*
 * Fans calls out to the two analytics services and lends both the same user record.
 */
#include "core/analytics/AnalyticsClient.h"

#include "core/analytics/attribution/AttriboAnalyticsService.h"
#include "core/analytics/engagement/NudgelyAnalyticsService.h"
#include "engine/base/Log.h"

namespace Quillby {

// The order here is the order of start and of delivery.
AnalyticsClient::AnalyticsClient()
    : services{std::make_unique<NudgelyAnalyticsService>(), std::make_unique<AttriboAnalyticsService>()}
{
}

Task<> AnalyticsClient::InitializeAsync()
{
    // One start ends before the next begins, so the engagement id is normally in userData when the
    // attribution service reads it.
    for (const auto& service : services)
        co_await service->InitializeAsync(&userData);
}

void AnalyticsClient::LogEvent(const QString& eventName, const QVariantMap& parameters)
{
    Log::Info("Analytics event: " + eventName);
    for (const auto& service : services)
        service->LogEvent(eventName, parameters);
}

} // namespace Quillby
