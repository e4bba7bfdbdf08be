#pragma once

#include "core/deeplink/CustomBaseDeepLinkHandler.h"

namespace Quillby {

/// Attribution links: it reports their "deep_link_value" to analytics, and never changes the screen.
class BridgeletHandler final : public CustomBaseDeepLinkHandler {
public:
    /// For a value that the attribution service found. One that comes before Initialize waits for start-up to ask.
    static void HandleDeferredDeepLink(const QString& deepLinkValue);

    void Initialize() override;
    bool IsMatch(const QString& url) const override;
    Task<DeepLinkResult> HandleDeepLink(QString url) override;
    Task<DeepLinkResult> TryProcessDeferredDeepLink() override;

private:
    static DeepLinkResult HandleDeepLinkValue(const QString& value);

    static inline QString lastDeferredValue;
    static inline Event<> OnDeferredValueUpdated;
};

} // namespace Quillby
