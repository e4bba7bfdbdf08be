/*
 * Builds the path from which EnvironmentSelectController creates its view, with BASE defined
 * first.
 */
#pragma once

#include <QString>

namespace Quillby::EnvironmentSelectDefines::Resources {

inline const QString BASE = "EnvironmentSelect/";
inline const QString ENVIRONMENT_SELECT_VIEW = BASE + "EnvironmentSelectView";

} // namespace Quillby::EnvironmentSelectDefines::Resources
