#pragma once

#include "core/analytics/AnalyticsService.h"
#include "core/analytics/attribution/AttriboAnalyticsBehaviour.h"

namespace Quillby {

class AssetFields;

/// The app's identity with the attribution service, from the resource "Core/AttriboProjectIDs".
struct AttriboProjectIDs {
    QString attriboKey;
    QString iOSAppID;
    QString androidAppID;

    void Describe(AssetFields& fields);
};

/// The adapter to the install-attribution service. It sends three kinds of event, and names the device by its
/// engagement id.
class AttriboAnalyticsService final : public AnalyticsService {
public:
    AttriboAnalyticsService();

private:
    Task<> StartAsync() override;
    void HandleUserPropertiesChanged(AnalyticsDefines::UserDataEventType type) override;
    void HandleLogEvent(const QString& eventName, const QVariantMap& parameters) override;

    AttriboAnalyticsBehaviour behaviour;
};

} // namespace Quillby
