#pragma once

#include "core/analytics/AnalyticsDefines.h"
#include "engine/async/Owner.h"
#include "engine/async/Task.h"

#include <QStringList>
#include <QVariantMap>

namespace Quillby {

class AnalyticsUserData;

/// The base of an adapter to one outside analytics service. It follows the user record, and drops the events that the
/// service has no use for.
class AnalyticsService {
public:
    Q_DISABLE_COPY_MOVE(AnalyticsService)
    virtual ~AnalyticsService() = default;

    Task<> InitializeAsync(AnalyticsUserData* data);
    void LogEvent(const QString& eventName, const QVariantMap& parameters);

protected:
    AnalyticsService(QString name, QStringList ignoredEvents);

    virtual Task<> StartAsync() = 0;
    virtual void HandleUserPropertiesChanged(AnalyticsDefines::UserDataEventType type) = 0;
    virtual void HandleLogEvent(const QString& eventName, const QVariantMap& parameters) = 0;

    AnalyticsUserData* userData = nullptr;
    Lifetime lifetime;

private:
    QString name;
    QStringList ignoredEvents;
};

} // namespace Quillby
