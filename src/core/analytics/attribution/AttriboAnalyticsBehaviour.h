#pragma once

#include "core/analytics/attribution/AttriboSdk.h"

namespace Quillby {

class AnalyticsUserData;

/// Starts the attribution SDK, and passes the links that it finds to the BridgeletHandler.
class AttriboAnalyticsBehaviour {
public:
    /// Device identifiers are never collected, whatever `options` says.
    void Initialize(AttriboSdk::Options options, const AnalyticsUserData& userData);
    const AttriboSdk& Sdk() const { return sdk; }

    static void HandleDeepLink(const AttriboSdk::DeepLinkEvent& event);

private:
    AttriboSdk sdk;
};

} // namespace Quillby
