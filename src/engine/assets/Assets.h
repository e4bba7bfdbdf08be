#pragma once

#include <QQmlEngine>

namespace Quillby {

/// Gives templates the built-in resources by path: `source: Assets.url("Icons/back")`.
class Assets : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// A picture, sound or video. A missing one is logged; an empty path gives an empty address.
    Q_INVOKABLE QUrl url(const QString& path) const;
};

} // namespace Quillby
