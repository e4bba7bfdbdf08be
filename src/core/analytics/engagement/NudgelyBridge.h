#pragma once

#include "core/analytics/engagement/NudgelySdk.h"
#include "engine/async/Task.h"

namespace Quillby {

class AssetFields;

/// The account with the engagement service, from the resource "Core/Nudgely".
struct NudgelyConfig {
    QString accountID;
    QString accountToken;
    QString accountRegion;
    bool enablePersonalization = true;
    /// Keeps the vendor identifier from the service. Only iOS has one.
    bool disableIDFV = false;
    int debugLevel = 0;

    void Describe(AssetFields& fields);
};

/// Starts the engagement SDK and turns its messages into events.
class NudgelyBridge {
public:
    Event<QString> OnNudgelyIDReceived;

    Task<> InitializeAsync();
    const NudgelySdk& Sdk() const { return sdk; }

private:
    void HandleIDMessage(const QByteArray& message) const;

    NudgelySdk sdk;
    Lifetime lifetime;
};

} // namespace Quillby
