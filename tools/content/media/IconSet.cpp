/*
 * Serves single drawings out of a large icon package without parsing all of it. The constructor
 * maps the file and scans it once as text, noting where each drawing's object starts; Svg later
 * cuts out and parses that one object. The text is a view of the mapping, so it needs the file
 * member to stay alive.
 */
#include "media/IconSet.h"

#include "base/Packages.h"
#include "base/Problem.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace Quillby {

namespace {

// The packages are laid out with one key a line, indented by tabs.
constexpr std::string_view NAME_START = "\n\t\t\"";
constexpr std::string_view NAME_END = "\": ";
constexpr std::string_view DRAWING_START = "{\n\t\t\t\"body\"";
constexpr std::string_view DRAWING_END = "\n\t\t}";

} // namespace

IconSet::IconSet(const QString& package, int side)
    : file(Packages::Npm("@iconify-json/" + package + "/icons.json")), side(side)
{
    const uchar* bytes = file.open(QIODevice::ReadOnly) ? file.map(0, file.size()) : nullptr;
    if (!bytes)
        Fail(QString("cannot read %1; has \"npm ci\" been run?").arg(file.fileName()));
    text = {reinterpret_cast<const char*>(bytes), size_t(file.size())};
    for (size_t at = text.find(NAME_START); at != text.npos; at = text.find(NAME_START, at)) {
        const size_t name = at + NAME_START.size();
        at = text.find(NAME_END, name);
        // An entry whose object does not open with a body is left out, so Contains is false for
        // it.
        if (at != text.npos && text.substr(at + NAME_END.size()).starts_with(DRAWING_START))
            starts[QString::fromLatin1(text.substr(name, at - name))] = at + NAME_END.size();
    }
}

// The name must be one that Contains accepts: the lookup gives an unknown one offset 0, the top of
// the file.
QByteArray IconSet::Svg(const QString& name, int size) const
{
    const std::string_view rest = text.substr(starts.value(name));
    const QByteArray json(rest.data(), qsizetype(rest.find(DRAWING_END) + DRAWING_END.size()));
    const QJsonObject icon = QJsonDocument::fromJson(json).object();
    return QString(R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
                   R"(width="%1" height="%1" viewBox="0 0 %2 %3">%4</svg>)")
        .arg(size)
        .arg(icon["width"].toDouble(side))
        .arg(icon["height"].toDouble(side))
        .arg(icon["body"].toString().replace("currentColor", "#fff"))
        .toUtf8();
}

} // namespace Quillby
