/*
 * Reports the value of an attribution link as one analytics event. Launch links, links that arrive
 * while the app runs and values from the attribution service all end in HandleDeepLinkValue. A
 * deferred value is held in a static field, so it can be set before the handler is initialised and
 * read afterwards.
 */
#include "core/deeplink/BridgeletHandler.h"

#include "core/analytics/AnalyticsClient.h"
#include "core/startup/Singleton.h"
#include "engine/base/Log.h"

namespace Quillby {
namespace {

constexpr auto FALLBACK_URI_SCHEME = "?af_deeplink=true";
constexpr auto DEEP_LINK_VALUE_PARAM = "deep_link_value";

} // namespace

void BridgeletHandler::HandleDeferredDeepLink(const QString& deepLinkValue)
{
    Log::Info("BridgeletHandler HandleDeferredDeepLink: " + deepLinkValue);
    lastDeferredValue = deepLinkValue;
    OnDeferredValueUpdated.Raise();
}

void BridgeletHandler::Initialize()
{
    CustomBaseDeepLinkHandler::Initialize();
    OnDeferredValueUpdated.Subscribe(lifetime, [] { HandleDeepLinkValue(lastDeferredValue); });
}

bool BridgeletHandler::IsMatch(const QString& url) const
{
    return Contains(url, FALLBACK_URI_SCHEME);
}

Task<DeepLinkResult> BridgeletHandler::HandleDeepLink(QString url)
{
    if (!IsMatch(url))
        co_return {};
    Log::Info("BridgeletHandler HandleDeepLink: " + Loggable(url));
    // After the scheme and marker are removed, "&deep_link_value=abc" splits into an empty piece
    // and "deep_link_value=abc", which yields "abc". If no piece holds the parameter, value(0)
    // gives an empty string.
    const QString parameter = Without(url, FALLBACK_URI_SCHEME).split('&').filter(DEEP_LINK_VALUE_PARAM).value(0);
    co_return HandleDeepLinkValue(parameter.section('=', -1));
}

Task<DeepLinkResult> BridgeletHandler::TryProcessDeferredDeepLink()
{
    Log::Info("BridgeletHandler TryProcessDeferredDeepLink: lastDeferredValue = " +
              (lastDeferredValue.isNull() ? "null" : lastDeferredValue));
    co_return HandleDeepLinkValue(lastDeferredValue);
}

DeepLinkResult BridgeletHandler::HandleDeepLinkValue(const QString& value)
{
    // Links without the parameter and start-ups without a deferred value both end here, as no
    // match and without an event.
    if (value.isEmpty())
        return {};
    Log::Info("BridgeletHandler HandleDeepLinkValue: " + value);
    Singleton::Get().Analytics().LogEvent(AnalyticsClient::Events::OpenedBridgelet, {{DEEP_LINK_VALUE_PARAM, value}});
    return {.isMatch = true, .actionTaken = DeepLinkActionTaken::LogEvent};
}

} // namespace Quillby
