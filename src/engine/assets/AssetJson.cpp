/*
 * Turns single field values into JSON and back, and opens the JSON files that hold them. Several
 * Encode overloads return null for an unset value, which the field operator in the header takes as
 * a sign to leave the field out. Decode throws AssetFormatError on a mismatch, and each enclosing
 * field puts its name before the message as it passes, so the text ends as a path to the bad
 * value.
 */
#include "engine/assets/AssetJson.h"

#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"

#include <QColor>
#include <QFile>
#include <QJsonDocument>

namespace Quillby {

QJsonValue AssetFields::Encode(float value)
{
    // Through its short decimal form, so that 0.1f is not written as 0.10000000149.
    return QString::number(value, 'g', 7).toDouble();
}

QJsonValue AssetFields::Encode(QChar value)
{
    return value.isNull() ? QJsonValue() : QString(value);
}

QJsonValue AssetFields::Encode(QString& value)
{
    return value;
}

QJsonValue AssetFields::Encode(QUrl& value)
{
    return value.isEmpty() ? QJsonValue() : value.toString();
}

QJsonValue AssetFields::Encode(QColor& value)
{
    // Opaque red is written as #ff0000, and the same red with alpha 128 as #80ff0000, alpha first.
    // An invalid colour becomes null and is left out.
    return value.isValid() ? value.name(value.alpha() == 255 ? QColor::HexRgb : QColor::HexArgb) : QJsonValue();
}

QJsonValue AssetFields::Encode(AudioClip& value)
{
    QUrl url = value.Url();
    return Encode(url);
}

void AssetFields::Expect(const QJsonValue& json, QJsonValue::Type type)
{
    if (json.type() != type)
        throw AssetFormatError(QStringLiteral("a value of the wrong type"));
}

void AssetFields::Decode(const QJsonValue& json, bool& value)
{
    Expect(json, QJsonValue::Bool);
    value = json.toBool();
}

void AssetFields::Decode(const QJsonValue& json, int& value)
{
    Expect(json, QJsonValue::Double);
    value = json.toInt();
}

void AssetFields::Decode(const QJsonValue& json, qint64& value)
{
    Expect(json, QJsonValue::Double);
    value = json.toInteger();
}

void AssetFields::Decode(const QJsonValue& json, float& value)
{
    Expect(json, QJsonValue::Double);
    value = static_cast<float>(json.toDouble());
}

void AssetFields::Decode(const QJsonValue& json, QChar& value)
{
    // toString gives an empty string for anything but a JSON string, so the length test also
    // refuses numbers and null. A character that needs two UTF-16 units is refused as well.
    const QString text = json.toString();
    if (text.size() != 1)
        throw AssetFormatError(QStringLiteral("not a single character"));
    value = text.front();
}

void AssetFields::Decode(const QJsonValue& json, QString& value)
{
    Expect(json, QJsonValue::String);
    value = json.toString();
}

void AssetFields::Decode(const QJsonValue& json, QColor& value)
{
    value = QColor::fromString(json.toString());
    if (!value.isValid())
        throw AssetFormatError(QStringLiteral("not a colour"));
}

void AssetFields::Decode(const QJsonValue& json, QUrl& value) const
{
    Expect(json, QJsonValue::String);
    const QString name = json.toString();
    // Resolving an empty name would give the address of the JSON file itself, so an empty name
    // stays an empty url. The name "back.png" in a file that lies in Icons becomes Icons/back.png.
    value = name.isEmpty() ? QUrl() : base.resolved(QUrl(name));
}

void AssetFields::Decode(const QJsonValue& json, AudioClip& value) const
{
    QUrl url;
    Decode(json, url);
    value = AudioClip(url);
}

QJsonObject AssetJson::ReadObject(const QUrl& file)
{
    QFile source(Resources::FileName(file));
    if (file.isEmpty() || !source.open(QIODevice::ReadOnly))
        throw AssetFormatError(QStringLiteral("Unable to open \"%1\".").arg(file.toString()));

    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(source.readAll(), &error);
    // A syntax error leaves the document null, so this one test catches broken text as well as a
    // top-level array.
    if (!document.isObject())
        throw AssetFormatError(QStringLiteral("%1 is not a JSON object: %2").arg(file.toString(), error.errorString()));
    return document.object();
}

QUrl AssetJson::FindResource(const QString& path)
{
    QUrl file = Resources::Find(path, {"json"});
    if (file.isEmpty())
        throw AssetFormatError(QStringLiteral("The resource \"%1\" is missing.").arg(path));
    return file;
}

QByteArray AssetJson::Serialise(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

} // namespace Quillby
