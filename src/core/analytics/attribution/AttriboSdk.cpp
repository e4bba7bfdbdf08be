/*
 * Turns each SDK call into a ServiceLog entry under the SERVICE name. The object keeps no state
 * between calls apart from its event's subscribers, which is why the methods can be const.
 */
#include "core/analytics/attribution/AttriboSdk.h"

#include "engine/device/ServiceLog.h"

namespace Quillby {

void AttriboSdk::Initialize(const Options& options) const
{
    // devKey is left out of the entry.
    ServiceLog::Append(SERVICE, "initialize",
                       {{"appID", options.appID},
                        {"isDebug", options.isDebug},
                        {"getConversionData", options.getConversionData},
                        {"collectDeviceIdentifiers", options.collectDeviceIdentifiers}});
}

void AttriboSdk::Start() const
{
    ServiceLog::Append(SERVICE, "start");
    // Raised inside the call, so handlers run before Start returns and must already be subscribed.
    OnDeepLinkReceived.Raise({.status = DeepLinkStatus::NotFound});
}

void AttriboSdk::SetCustomerUserId(const QString& id) const
{
    ServiceLog::Append(SERVICE, "customer", {{"id", id}});
}

void AttriboSdk::SetAdditionalData(const QVariantMap& properties) const
{
    ServiceLog::Append(SERVICE, "data", QJsonObject::fromVariantMap(properties));
}

void AttriboSdk::SendEvent(const QString& name, const QMap<QString, QString>& parameters) const
{
    // The map is copied into a JSON object first, so that the parameters nest under one member
    // beside the name.
    QJsonObject values;
    for (const auto [key, value] : parameters.asKeyValueRange())
        values.insert(key, value);
    ServiceLog::Append(SERVICE, "event", {{"name", name}, {"parameters", values}});
}

} // namespace Quillby
