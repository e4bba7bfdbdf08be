#pragma once

#include <QMetaEnum>
#include <QStringList>

#include <optional>

// Member names of an enumeration declared with Q_ENUM or Q_ENUM_NS.

namespace Quillby {

/// Empty for a value that is not a member.
template <class Enum>
QString EnumName(Enum value)
{
    return QString::fromLatin1(QMetaEnum::fromType<Enum>().valueToKey(static_cast<int>(value)));
}

/// In declaration order.
template <class Enum>
QStringList EnumNames()
{
    const QMetaEnum members = QMetaEnum::fromType<Enum>();
    QStringList names;
    for (int index = 0; index < members.keyCount(); ++index)
        names.append(QString::fromLatin1(members.key(index)));
    return names;
}

template <class Enum>
std::optional<Enum> ParseEnum(const QString& name)
{
    bool known = false;
    const int value = QMetaEnum::fromType<Enum>().keyToValue(name.toLatin1().constData(), &known);
    return known ? std::optional(static_cast<Enum>(value)) : std::nullopt;
}

} // namespace Quillby
