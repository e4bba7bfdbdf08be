#pragma once

#include "core/deeplink/CustomBaseDeepLinkHandler.h"

namespace Quillby {

/// The return from a school's sign-on page: "zeb://login/success?id=<user id>&<token>" signs the user in, and
/// "zeb://login/failure?error=<text>" shows a dialog.
class CleverDeepLinkHandler final : public CustomBaseDeepLinkHandler {
public:
    bool IsMatch(const QString& url) const override;
    /// A failure leaves the screen as it is and says so, so that start-up still opens a first screen behind the dialog.
    Task<DeepLinkResult> HandleDeepLink(QString url) override;
};

} // namespace Quillby
