#include "media/IconSet.h"

#include "base/Files.h"
#include "base/Packages.h"

#include <QJsonDocument>

namespace Quillby {

IconSet::IconSet(const QString& package)
    : set(QJsonDocument::fromJson(Files::Read(Packages::Npm("@iconify-json/" + package + "/icons.json"))).object()),
      icons(set.value("icons").toObject())
{
}

QByteArray IconSet::Svg(const QString& name, int size) const
{
    const QJsonObject icon = icons[name].toObject();
    const auto extent = [&](const char* side) { return icon[side].toDouble(set[side].toDouble()); };
    return QString(R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
                   R"(width="%1" height="%1" viewBox="0 0 %2 %3">%4</svg>)")
        .arg(size)
        .arg(extent("width"))
        .arg(extent("height"))
        .arg(icon["body"].toString().replace("currentColor", "#fff"))
        .toUtf8();
}

} // namespace Quillby
