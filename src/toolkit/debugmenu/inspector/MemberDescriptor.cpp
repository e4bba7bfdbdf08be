#include "toolkit/debugmenu/inspector/MemberDescriptor.h"

#include "engine/base/Errors.h"
#include "engine/ui/InputField.h"
#include "toolkit/hierarchy/HierarchyUtils.h"

#include <QMetaProperty>
#include <QRegularExpression>

namespace Quillby {
namespace {

constexpr auto MASK = "(hidden)";

bool IsMadeByTemplate(const QMetaObject& type)
{
    return QByteArrayView(type.className()).contains("_QML");
}

bool IsDeprecated(const QMetaObject& type, const QByteArray& name)
{
    for (int i = 0; i < type.classInfoCount(); ++i) {
        if (qstrcmp(type.classInfo(i).name(), "Deprecated") == 0 && name == type.classInfo(i).value())
            return true;
    }
    return false;
}

bool NamesASecret(const QString& text)
{
    static const QRegularExpression words{"token|authorization|password|secret",
                                          QRegularExpression::CaseInsensitiveOption};
    return words.match(text).hasMatch();
}

/// A password field can be switched to plain text, and a template can mirror its text anywhere, so it is known by
/// value.
bool WasTyped(const QString& text)
{
    return std::ranges::any_of(Scene::Stage()->GetComponentsInChildren<InputField>(true),
                               [&text](const InputField* field) { return field->Text() == text; });
}

/// Never looks inside a collection or an object, where a secret could hide.
QString Describe(const QVariant& value)
{
    if (!value.isValid())
        return {};
    if (value.metaType().flags().testFlag(QMetaType::PointerToQObject)) {
        const auto* object = value.value<QObject*>();
        return object ? (TypeNameOf(*object) + ' ' + object->objectName()).trimmed() : QString{};
    }
    if (value.canConvert<QString>())
        return value.toString();
    QString text;
    if (value.typeId() < QMetaType::User && !value.canConvert<QVariantList>() && !value.canConvert<QVariantMap>())
        QDebug(&text).nospace() << value;
    return text.isEmpty() ? QString::fromLatin1(value.typeName()) : text.section(", ", 1).chopped(1);
}

} // namespace

QList<MemberDescriptor> MemberDescriptor::Of(const QObject& object)
{
    QList<MemberDescriptor> members;
    for (const QByteArray& name : object.dynamicPropertyNames())
        members.append({name, Kind::Field});
    for (const QMetaObject* type = object.metaObject(); type; type = type->superClass()) {
        for (int i = type->propertyOffset(); i < type->propertyCount(); ++i) {
            const QByteArray name = type->property(i).name();
            members.append({name, IsMadeByTemplate(*type) ? Kind::Field : Kind::Property, IsDeprecated(*type, name)});
        }
    }
    return members;
}

QString MemberDescriptor::Read(const QObject& target) const
{
    const int index = target.metaObject()->indexOfProperty(name);
    if (index >= 0 && !target.metaObject()->property(index).isReadable())
        throw InvalidOperationException("The property cannot be read");
    const QVariant value = target.property(name);
    const QString text = Describe(value);
    const bool isText = value.typeId() == QMetaType::QString || value.typeId() == QMetaType::QByteArray ||
                        value.typeId() == QMetaType::QUrl || value.typeId() == QMetaType::QStringList;
    const bool isSecret = NamesASecret(name) || text.contains("Bearer ") || WasTyped(text);
    return isText && !text.isEmpty() && isSecret ? MASK : text;
}

QString TypeNameOf(const QObject& object)
{
    const QMetaObject* type = object.metaObject();
    while (IsMadeByTemplate(*type))
        type = type->superClass();
    return Utils::SimpleName(*type);
}

} // namespace Quillby
