#pragma once

#include <QFile>
#include <QHash>

namespace Quillby {

/// The drawings of an installed icon package. Its file is tens of megabytes, so only the drawings asked for are parsed.
class IconSet {
public:
    /// The package's name within @iconify-json, and the side of the square that it is drawn in.
    IconSet(const QString& package, int side);

    bool Contains(const QString& name) const { return starts.contains(name); }
    /// A whole SVG document of the given size. Parts that have no colour of their own are white.
    QByteArray Svg(const QString& name, int size) const;

private:
    QFile file;
    int side;
    std::string_view text;
    /// Where in the text each drawing's object starts.
    QHash<QString, size_t> starts;
};

} // namespace Quillby
