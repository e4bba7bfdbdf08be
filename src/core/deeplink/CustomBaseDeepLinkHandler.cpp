/*
 * Gives the handlers their link scheme and passes links that arrive while the app runs to
 * HandleDeepLink, raising the result as an event.
 */
#include "core/deeplink/CustomBaseDeepLinkHandler.h"

#include "core/router/Router.h"
#include "core/startup/Singleton.h"
#include "engine/device/DeepLinks.h"

namespace Quillby {

void CustomBaseDeepLinkHandler::Initialize()
{
    baseUrlScheme = Singleton::Get().Router().UrlConfig().baseDeepLinkUrlScheme;
    DeepLinks::OnActivated().Subscribe(lifetime, [this](const QString& url) { HandleActivated(url); });
}

Task<DeepLinkResult> CustomBaseDeepLinkHandler::TryProcessDeferredDeepLink()
{
    co_return {};
}

bool CustomBaseDeepLinkHandler::Contains(const QString& url, const QString& suffix) const
{
    // Until Initialize the scheme is empty, and the suffix alone would then match links of any
    // scheme.
    return !baseUrlScheme.isEmpty() && url.contains(baseUrlScheme + suffix);
}

Task<> CustomBaseDeepLinkHandler::HandleActivated(QString url)
{
    OnHandleDeepLink.Raise(co_await HandleDeepLink(url));
}

} // namespace Quillby
