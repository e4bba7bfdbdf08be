#pragma once

#include "engine/async/Event.h"

#include <QVariantMap>

namespace Quillby {

/// Stands in for the install-attribution service's SDK: each call goes to the ServiceLog, and nothing leaves the
/// device.
class AttriboSdk {
public:
    static constexpr auto SERVICE = "attribution";

    struct Options {
        QString devKey;
        QString appID;
        bool isDebug = false;
        bool getConversionData = false;
        /// The Android id, the IMEI and the advertising identifiers.
        bool collectDeviceIdentifiers = true;
    };

    enum class DeepLinkStatus { Found, NotFound, Error };

    struct DeepLinkEvent {
        DeepLinkStatus status = DeepLinkStatus::NotFound;
        bool isDeferred = false;
        QString value;
        QString error;
    };

    Event<const DeepLinkEvent&> OnDeepLinkReceived;

    void Initialize(const Options& options) const;
    /// Looks for the link that led to the install. The stand-in never finds one.
    void Start() const;
    void SetCustomerUserId(const QString& id) const;
    void SetAdditionalData(const QVariantMap& properties) const;
    void SendEvent(const QString& name, const QMap<QString, QString>& parameters) const;
};

} // namespace Quillby
