#pragma once

#include <QString>

/// Where the installed packages that content is made from are found.
namespace Quillby::Packages {

QString Npm(const QString& path);
/// The weight is the package's name for it: "Regular", "Bold".
QString ReadingFont(const QString& weight);
/// The weight is the package's name for it: "400Regular", "600SemiBold".
QString HeadingFont(const QString& weight);
QString SoundFont();
QString ResourceCompiler();

} // namespace Quillby::Packages
