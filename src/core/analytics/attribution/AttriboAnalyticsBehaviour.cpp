/*
 * Brings up the attribution SDK with what is already known about the user, then listens for deep
 * links. Only a link that was found travels on to BridgeletHandler; the other outcomes end in the
 * log.
 */
#include "core/analytics/attribution/AttriboAnalyticsBehaviour.h"

#include "core/analytics/AnalyticsUserData.h"
#include "core/deeplink/BridgeletHandler.h"
#include "engine/base/Log.h"

namespace Quillby {

void AttriboAnalyticsBehaviour::Initialize(AttriboSdk::Options options, const AnalyticsUserData& userData)
{
    // Overrides the caller's value, since the field defaults to true in Options.
    options.collectDeviceIdentifiers = false;
    sdk.Initialize(options);
    // The id is empty if the engagement service gave up waiting for it. AttriboAnalyticsService
    // passes on an id that comes later.
    if (!userData.NudgelyID().isEmpty())
        sdk.SetCustomerUserId(userData.NudgelyID());
    if (userData.HasUser())
        sdk.SetAdditionalData(userData.ProfileProperties());
    // Must come before Start, which raises this event during the call; a later subscriber would
    // miss it.
    sdk.OnDeepLinkReceived.Subscribe(Owner::App(), &HandleDeepLink);
    sdk.Start();
}

void AttriboAnalyticsBehaviour::HandleDeepLink(const AttriboSdk::DeepLinkEvent& event)
{
    switch (event.status) {
    case AttriboSdk::DeepLinkStatus::NotFound:
        Log::Info("AttriboAnalyticsBehaviour HandleDeepLink: DeepLinkStatus = NOT_FOUND");
        break;
    case AttriboSdk::DeepLinkStatus::Error:
        Log::Error("AttriboAnalyticsBehaviour HandleDeepLink Error: {0}", event.error);
        break;
    case AttriboSdk::DeepLinkStatus::Found:
        Log::Info("AttriboAnalyticsBehaviour HandleDeepLink: DeepLinkStatus = FOUND,\nis_deferred = {0},\n"
                  "deep_link_value = {1}",
                  event.isDeferred, event.value);
        // Direct and deferred links both take this path; isDeferred is only logged.
        BridgeletHandler::HandleDeferredDeepLink(event.value);
        break;
    }
}

} // namespace Quillby
