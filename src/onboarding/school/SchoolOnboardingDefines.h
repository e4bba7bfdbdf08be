/*
 * Builds the resource path from which the school sign-in view is created.
 */
#pragma once

#include <QString>

namespace Quillby::SchoolOnboardingDefines::Resources {

inline const QString BASE = "SchoolOnboarding/";
inline const QString SCHOOL_LOGIN_VIEW = BASE + "SchoolLoginView";

} // namespace Quillby::SchoolOnboardingDefines::Resources
