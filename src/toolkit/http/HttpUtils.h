#pragma once

#include <QMap>
#include <QString>

namespace Quillby::HttpUtils {

/// "key=value&key=value", with keys and values percent-encoded.
QString EncodeParameters(const QMap<QString, QString>& parameters);
QString ConstructUriWithParameters(const QString& uri, const QMap<QString, QString>& parameters = {});

} // namespace Quillby::HttpUtils
