#pragma once

#include "core/analytics/AnalyticsService.h"
#include "core/analytics/engagement/NudgelyBridge.h"

namespace Quillby {

/// The adapter to the engagement service. It records nearly every event, signs the user in, and obtains the device's
/// engagement id.
class NudgelyAnalyticsService final : public AnalyticsService {
public:
    NudgelyAnalyticsService();

private:
    Task<> StartAsync() override;
    void HandleUserPropertiesChanged(AnalyticsDefines::UserDataEventType type) override;
    void HandleLogEvent(const QString& eventName, const QVariantMap& parameters) override;

    Task<> RequestNudgelyIDAsync();
    void HandleNudgelyIDReceived(const QString& newID);

    NudgelyBridge bridge;
    QString nudgelyID;
};

} // namespace Quillby
