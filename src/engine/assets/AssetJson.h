#pragma once

#include "engine/assets/EnumNames.h"
#include "engine/base/Errors.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QUrl>

#include <memory>
#include <vector>

class QColor;

// Authored records as JSON. A record lists its fields once, in `Describe(AssetFields&)`, and that list serves both
// reading and writing. Pictures, clips and other files are written as they stand, normally as relative names, and are
// resolved against the JSON file's own location when it is read.

namespace Quillby {

class AudioClip;

class AssetFormatError : public Exception {
public:
    using Exception::Exception;
};

/// One JSON object being read into a record or written from it.
///
/// A record held by `shared_ptr` whose class depends on its content offers
/// `static std::shared_ptr<T> CreateFor(AssetFields&)`.
class AssetFields {
public:
    /// For writing.
    AssetFields() = default;
    /// For reading.
    AssetFields(QJsonObject object, QUrl base) : object(std::move(object)), base(std::move(base)), reading(true) {}

    /// Reads or writes one field. A field that the object lacks keeps its value.
    template <class T>
    void operator()(const char* name, T& field)
    {
        const QLatin1String key(name);
        if (!reading) {
            if (const QJsonValue value = Encode(field); !value.isNull())
                object.insert(key, value);
        } else if (const QJsonValue value = std::as_const(object).value(key); !value.isUndefined()) {
            try {
                Decode(value, field);
            } catch (const AssetFormatError& error) {
                throw AssetFormatError(key + ": " + QString::fromUtf8(error.what()));
            }
        }
    }

    /// A new, still unread record of the class that the object being read calls for.
    template <class T>
    std::shared_ptr<T> Create()
    {
        if constexpr (requires { T::CreateFor(*this); }) {
            if (auto record = std::dynamic_pointer_cast<T>(T::CreateFor(*this)))
                return record;
            throw AssetFormatError(QStringLiteral("a record of the wrong kind"));
        } else {
            return std::make_shared<T>();
        }
    }

    const QJsonObject& Object() const { return object; }

private:
    template <class T>
    static constexpr bool IS_LIST = requires(T list) { list.emplace_back(); };
    template <class T>
    static constexpr bool IS_SHARED = requires { typename T::weak_type; };

    static QJsonValue Encode(bool value) { return value; }
    static QJsonValue Encode(int value) { return value; }
    static QJsonValue Encode(qint64 value) { return value; }
    static QJsonValue Encode(float value);
    static QJsonValue Encode(QChar value);
    static QJsonValue Encode(QString& value);
    static QJsonValue Encode(QUrl& value);
    static QJsonValue Encode(QColor& value);
    static QJsonValue Encode(AudioClip& value);

    template <class T>
    static QJsonValue Encode(T& value)
    {
        if constexpr (std::is_enum_v<T>) {
            return EnumName(value);
        } else if constexpr (IS_SHARED<T>) {
            return value ? Encode(*value) : QJsonValue();
        } else if constexpr (IS_LIST<T>) {
            QJsonArray array;
            for (auto& element : value)
                array.append(Encode(element));
            return array;
        } else {
            AssetFields fields;
            value.Describe(fields);
            return fields.object;
        }
    }

    static void Expect(const QJsonValue& json, QJsonValue::Type type);
    static void Decode(const QJsonValue& json, bool& value);
    static void Decode(const QJsonValue& json, int& value);
    static void Decode(const QJsonValue& json, qint64& value);
    static void Decode(const QJsonValue& json, float& value);
    static void Decode(const QJsonValue& json, QChar& value);
    static void Decode(const QJsonValue& json, QString& value);
    static void Decode(const QJsonValue& json, QColor& value);
    void Decode(const QJsonValue& json, QUrl& value) const;
    void Decode(const QJsonValue& json, AudioClip& value) const;

    template <class T>
    void Decode(const QJsonValue& json, T& value) const
    {
        if constexpr (std::is_enum_v<T>) {
            const std::optional<T> member = ParseEnum<T>(json.toString());
            if (!member)
                throw AssetFormatError(QStringLiteral("unknown name \"%1\"").arg(json.toString()));
            value = *member;
        } else if constexpr (IS_LIST<T>) {
            Expect(json, QJsonValue::Array);
            value.clear();
            for (const QJsonValue element : json.toArray())
                Decode(element, value.emplace_back());
        } else {
            Expect(json, QJsonValue::Object);
            AssetFields fields(json.toObject(), base);
            if constexpr (IS_SHARED<T>) {
                value = fields.Create<typename T::element_type>();
                value->Describe(fields);
            } else {
                value.Describe(fields);
            }
        }
    }

    QJsonObject object;
    QUrl base;
    bool reading = false;
};

namespace AssetJson {

/// The top-level object of a local or qrc file. Throws `AssetFormatError`.
QJsonObject ReadObject(const QUrl& file);

/// The built-in .json resource at that path. Throws `AssetFormatError` when there is none.
QUrl FindResource(const QString& path);

QByteArray Serialise(const QJsonObject& object);

/// Throws `AssetFormatError` for a file that is missing or does not describe a `T`.
template <class T>
std::shared_ptr<T> Load(const QUrl& file)
{
    AssetFields fields(ReadObject(file), file);
    std::shared_ptr<T> record = fields.Create<T>();
    record->Describe(fields);
    return record;
}

template <class T>
std::shared_ptr<T> LoadResource(const QString& path)
{
    return Load<T>(FindResource(path));
}

template <class T>
QByteArray Write(const T& record)
{
    AssetFields fields;
    const_cast<T&>(record).Describe(fields); // Writing only looks at the fields.
    return Serialise(fields.Object());
}

} // namespace AssetJson

} // namespace Quillby
