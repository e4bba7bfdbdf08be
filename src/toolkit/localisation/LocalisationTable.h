#pragma once

#include <QHash>
#include <QJsonObject>
#include <QStringList>

namespace Quillby {

/// The texts of one language by key, and the cultures that they serve. Stored as parallel lists of keys and values.
class LocalisationTable {
public:
    /// Surplus entries of the longer list are ignored. A repeated key throws ArgumentException.
    static LocalisationTable FromJson(const QJsonObject& stored);
    QJsonObject ToJson() const;

    const QStringList& SupportedLocales() const { return locales; }
    int CRCEncodingVersion() const { return crcEncodingVersion; }

    bool Contains(qint32 key) const { return data.contains(key); }
    /// Throws OutOfRangeException for a key that the table lacks.
    QString GetString(qint32 key) const;
    void SetData(qint32 key, const QString& value, bool overwriteOnlyIfEmpty);
    void SetData(const QList<std::pair<qint32, QString>>& pairs, bool overwriteOnlyIfEmpty);

private:
    QStringList locales;
    int crcEncodingVersion = 0;
    QHash<qint32, QString> data;
};

} // namespace Quillby
