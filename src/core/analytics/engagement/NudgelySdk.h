#pragma once

#include "engine/async/Event.h"

#include <QVariantMap>

namespace Quillby {

/// Stands in for the engagement service's SDK: each call goes to the ServiceLog, and nothing leaves the device.
class NudgelySdk {
public:
    static constexpr auto SERVICE = "engagement";
    /// The member of an id message that holds the id.
    static constexpr auto ID_MEMBER = "nudgelyID";

    struct Options {
        QString accountID;
        QString accountToken;
        QString accountRegion;
        int debugLevel = 0;
        bool personalization = false;
        bool deviceNetworkInfoReporting = false;
    };

    /// A JSON message in answer to RequestID.
    Event<QByteArray> OnIDMessage;

    void Initialize(const Options& options) const;
    void RequestID() const;
    void RecordEvent(const QString& name, const QVariantMap& parameters) const;
    void OnUserLogin(const QVariantMap& properties) const;
    void ProfilePush(const QVariantMap& properties) const;
};

} // namespace Quillby
