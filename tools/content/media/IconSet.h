#pragma once

#include <QJsonObject>

namespace Quillby {

/// The drawings of an installed icon package.
class IconSet {
public:
    /// The package's name within @iconify-json.
    explicit IconSet(const QString& package);

    bool Contains(const QString& name) const { return icons.contains(name); }
    /// A whole SVG document of the given size. Parts that have no colour of their own are white.
    QByteArray Svg(const QString& name, int size) const;

private:
    QJsonObject set;
    QJsonObject icons;
};

} // namespace Quillby
