/*
 * Derives the app's version and identifier from QCoreApplication at each call, so both follow what
 * is set there.
 */
#include "engine/device/AppFacts.h"

#include <QCoreApplication>

#include <algorithm>

namespace Quillby::AppFacts {

QString Version()
{
    const QString version = QCoreApplication::applicationVersion();
    return version.isEmpty() ? "0.0.0" : version;
}

QString Identifier()
{
    // "example.org" and "App" give "org.example.app"; without a domain the name stands alone.
    QStringList labels = QCoreApplication::organizationDomain().split('.', Qt::SkipEmptyParts);
    std::ranges::reverse(labels);
    labels.append(QCoreApplication::applicationName().toLower());
    return labels.join('.');
}

} // namespace Quillby::AppFacts
