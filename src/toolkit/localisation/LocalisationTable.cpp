/*
 * Converts a table between its stored JSON, where keys and values are parallel lists, and a hash
 * for lookup by key. Entries are paired by index alone, so both lists must keep the same order.
 */
#include "toolkit/localisation/LocalisationTable.h"

#include "engine/base/Errors.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"

#include <QJsonArray>

namespace Quillby {

LocalisationTable LocalisationTable::FromJson(const QJsonObject& stored)
{
    LocalisationTable table;
    table.locales = stored["locales"].toVariant().toStringList();
    table.crcEncodingVersion = stored["crcEncodingVersion"].toInt();
    const QJsonArray keys = stored["keys"].toArray();
    const QJsonArray values = stored["values"].toArray();
    // Stops at the shorter list: three keys with two values give two entries.
    for (qsizetype index = 0; index < std::min(keys.size(), values.size()); ++index) {
        const qint32 key = keys[index].toInt();
        // A key written twice is a slip in one entry, which must not cost every other text.
        if (table.Contains(key))
            Log::Warning("Localisation table repeats the key {0}; its first value is kept.", key);
        else
            table.data.insert(key, values[index].toString());
    }
    return table;
}

QJsonObject LocalisationTable::ToJson() const
{
    QJsonArray keys;
    QJsonArray values;
    // The hash has no fixed order, but filling both lists in one pass keeps each key at the index
    // of its value.
    for (const auto [key, value] : data.asKeyValueRange()) {
        keys.append(key);
        values.append(value);
    }
    return {{"locales", QJsonArray::fromStringList(locales)},
            {"crcEncodingVersion", crcEncodingVersion},
            {"keys", keys},
            {"values", values}};
}

QString LocalisationTable::GetString(qint32 key) const
{
    const auto found = data.constFind(key);
    // An absent key is an error here, so a caller unsure of the key asks Contains first, as
    // Localiser::GetLocalisedString does.
    if (found == data.cend())
        throw OutOfRangeException(Format("Localisation value missing for key: {0}", key));
    return *found;
}

void LocalisationTable::SetData(qint32 key, const QString& value, bool overwriteOnlyIfEmpty)
{
    // Despite the flag's name, the test is for presence: a key stored with an empty text counts as
    // taken and is kept.
    if (!overwriteOnlyIfEmpty || !Contains(key))
        data.insert(key, value);
}

void LocalisationTable::SetData(const QList<std::pair<qint32, QString>>& pairs, bool overwriteOnlyIfEmpty)
{
    for (const auto& [key, value] : pairs)
        SetData(key, value, overwriteOnlyIfEmpty);
}

} // namespace Quillby
