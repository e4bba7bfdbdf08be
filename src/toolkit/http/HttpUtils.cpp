/*
 * Builds query strings, with the pairs in key order because QMap is sorted.
 */
#include "toolkit/http/HttpUtils.h"

#include <QStringList>
#include <QUrl>

namespace Quillby::HttpUtils {

QString EncodeParameters(const QMap<QString, QString>& parameters)
{
    QStringList pairs;
    // Encoding each side separately keeps a "&" or "=" inside a value from splitting it: "a&b"
    // becomes "a%26b".
    for (const auto& [key, value] : parameters.asKeyValueRange())
        pairs.append(QUrl::toPercentEncoding(key) + '=' + QUrl::toPercentEncoding(value));
    return pairs.join('&');
}

QString ConstructUriWithParameters(const QString& uri, const QMap<QString, QString>& parameters)
{
    return parameters.isEmpty() ? uri : uri + '?' + EncodeParameters(parameters);
}

} // namespace Quillby::HttpUtils
