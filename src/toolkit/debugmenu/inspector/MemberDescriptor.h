#pragma once

#include <QObject>

namespace Quillby {

/// A data member as the inspector sees it: a property that a class declares, or a field, which is one that the object's
/// template or its user has added. A class marks a property as deprecated with Q_CLASSINFO("Deprecated", "name").
struct MemberDescriptor {
    enum class Kind { Field, Property };

    /// The class's own members first, then those of its bases.
    static QList<MemberDescriptor> Of(const QObject& object);

    /// The value as text. Secrets, and whatever is typed into an input field, come back masked. Throws when it cannot
    /// be read.
    QString Read(const QObject& target) const;

    QByteArray name;
    Kind kind = Kind::Property;
    bool isDeprecated = false;
};

/// The object's C++ class, without its namespace.
QString TypeNameOf(const QObject& object);

} // namespace Quillby
