#pragma once

#include "Accounts.h"

/// Stands in for a school's sign-on service: a form in the browser that ends in a link back to the app.
namespace Quillby::Backend::SignOnPage {

/// The app's link scheme. No other origin is served, or a link could send the token elsewhere.
inline constexpr auto ORIGIN = "zeb";

/// The form, which posts "username" and "password" to its own address.
QString Html(const QString& serviceName);

QString SuccessLink(const Session& session);
QString FailureLink(const QString& code);

} // namespace Quillby::Backend::SignOnPage
