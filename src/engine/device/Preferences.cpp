/*
 * Keeps the preferences as one JSON object in memory, loaded on first use. Reads are answered from
 * memory, while each real change rewrites the whole file through Set.
 */
#include "engine/device/Preferences.h"

#include "engine/base/Log.h"
#include "engine/device/DataFolder.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace Quillby::Preferences {

namespace {

struct Store {
    QString path;
    QJsonObject values;
};

QJsonObject Load(const QString& path)
{
    const auto contents = DataFolder::Read(path);
    // A missing file reads as "{}" and so gives no warning. Damaged contents give an empty object,
    // and the next change replaces the file.
    const auto document = QJsonDocument::fromJson(contents.value_or("{}"));
    if (!document.isObject())
        Log::Warning("Ignoring the damaged preferences in {}", path);
    return document.object();
}

Store& CurrentStore()
{
    static Store store;
    // The path is worked out at each call, so a changed data folder brings in its own file. The
    // first call always loads, as the stored path is still empty.
    if (const QString path = DataFolder::File("preferences.json"); path != store.path)
        store = {path, Load(path)};
    return store;
}

/// An undefined value removes the key.
void Set(const QString& key, const QJsonValue& value)
{
    Store& store = CurrentStore();
    // Spares the disk when nothing changes. Deleting an absent key ends here too, since its value
    // is already undefined.
    if (store.values.value(key) == value)
        return;
    store.values.insert(key, value);
    DataFolder::Write(store.path, QJsonDocument(store.values).toJson());
}

} // namespace

bool HasKey(const QString& key)
{
    return CurrentStore().values.contains(key);
}

QString GetString(const QString& key, const QString& fallback)
{
    return CurrentStore().values.value(key).toString(fallback);
}

int GetInt(const QString& key, int fallback)
{
    // The fallback also stands in for a value of another type or a number with a fraction, such as
    // 1.5.
    return CurrentStore().values.value(key).toInt(fallback);
}

void SetString(const QString& key, const QString& value)
{
    Set(key, value);
}

void SetInt(const QString& key, int value)
{
    Set(key, value);
}

void DeleteKey(const QString& key)
{
    Set(key, QJsonValue::Undefined);
}

} // namespace Quillby::Preferences
