#pragma once

#include <QStringList>

/// The two things that the content builder does. Each answers the problems it found in the authored files, as
/// "file:line: reason", and throws only for a fault of the machine.
namespace Quillby::ContentBuilder {

/// Reads and checks everything under the assets folder. It makes and writes nothing.
QStringList Check(const QString& assets);

/// Checks, and if all is well writes <build>/share/quillby/generated and <build>/bundles.
QStringList Build(const QString& assets, const QString& build, const QString& cache);

} // namespace Quillby::ContentBuilder
