/*
 * Gives the resource paths of the welcome-back picker and of one learner's entry in it.
 */
#pragma once

#include <QString>

namespace Quillby::WelcomeBackDefines::Resources {

inline const QString BASE = "WelcomeBack/";
inline const QString WELCOME_BACK_VIEW = BASE + "WelcomeBackView";
inline const QString WELCOME_BACK_PROFILE_VIEW = BASE + "WelcomeBackProfileView";

} // namespace Quillby::WelcomeBackDefines::Resources
