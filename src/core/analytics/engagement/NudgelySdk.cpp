/*
 * Records engagement calls in the ServiceLog and hands out a device id of its own making. The id
 * lives in the preferences, so it outlasts the object and the run of the app.
 */
#include "core/analytics/engagement/NudgelySdk.h"

#include "engine/device/Preferences.h"
#include "engine/device/ServiceLog.h"

#include <QJsonDocument>
#include <QUuid>

namespace Quillby {

void NudgelySdk::Initialize(const Options& options) const
{
    // accountToken is left out of the entry.
    ServiceLog::Append(SERVICE, "initialize",
                       {{"accountID", options.accountID},
                        {"accountRegion", options.accountRegion},
                        {"debugLevel", options.debugLevel},
                        {"personalization", options.personalization},
                        {"deviceNetworkInfoReporting", options.deviceNetworkInfoReporting}});
}

void NudgelySdk::RequestID() const
{
    // The id is created on the first request and reused while the preference exists, so later
    // launches report the same one. Id128 gives 32 hexadecimal digits without braces or hyphens.
    const QString preference = "EngagementID";
    if (!Preferences::HasKey(preference))
        Preferences::SetString(preference, QUuid::createUuid().toString(QUuid::Id128));
    // Answers before RequestID returns, so the subscription has to exist by then. The id is
    // wrapped in an object under ID_MEMBER, where NudgelyBridge looks for it.
    OnIDMessage.Raise(QJsonDocument(QJsonObject{{ID_MEMBER, Preferences::GetString(preference)}}).toJson());
}

void NudgelySdk::RecordEvent(const QString& name, const QVariantMap& parameters) const
{
    // Values keep their JSON types here, unlike in AttriboSdk, which receives texts.
    ServiceLog::Append(SERVICE, "event", {{"name", name}, {"parameters", QJsonObject::fromVariantMap(parameters)}});
}

void NudgelySdk::OnUserLogin(const QVariantMap& properties) const
{
    ServiceLog::Append(SERVICE, "login", QJsonObject::fromVariantMap(properties));
}

void NudgelySdk::ProfilePush(const QVariantMap& properties) const
{
    ServiceLog::Append(SERVICE, "profile", QJsonObject::fromVariantMap(properties));
}

} // namespace Quillby
