#pragma once

#include <QString>

/// What this build of the app is called, as main() declared it to QCoreApplication.
namespace Quillby::AppFacts {

QString Version();
/// In reverse-domain form, such as "org.example.app".
QString Identifier();

} // namespace Quillby::AppFacts
