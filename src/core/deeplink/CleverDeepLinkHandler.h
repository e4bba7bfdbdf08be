#pragma once

#include "core/deeplink/CustomBaseDeepLinkHandler.h"

namespace Quillby {

/// The return from a school's sign-on page: "zeb://login/success?id=<user id>&<token>" signs the user in, and
/// "zeb://login/failure?error=<text>" shows a dialog.
class CleverDeepLinkHandler final : public CustomBaseDeepLinkHandler {
public:
    bool IsMatch(const QString& url) const override;
    /// A link that names another user than the stored one signs that one out first. A failure says so, and leaves the
    /// screen as it is, so that start-up still opens a first screen behind the dialog; or, when it came after such a
    /// sign-out, opens where a signed-out start does.
    Task<DeepLinkResult> HandleDeepLink(QString url) override;
};

} // namespace Quillby
