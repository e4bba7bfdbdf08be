#pragma once

#include <QString>

namespace Quillby::OnboardingDefines {

/// A device preference: set by the account overview, and deleted whenever the sign-in opens.
inline constexpr auto HAS_SHOWN_OVERVIEW = "HasShownOverview";

namespace Resources {

inline const QString BASE = "Onboarding/";
inline const QString WELCOME_VIEW = BASE + "WelcomeView";
inline const QString FORGOTTEN_PASSWORD_VIEW = "Parents/ForgottenPasswordView";

} // namespace Resources
} // namespace Quillby::OnboardingDefines
