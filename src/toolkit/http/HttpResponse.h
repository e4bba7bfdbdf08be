#pragma once

#include <QImage>
#include <QMap>
#include <QString>

#include <optional>

namespace Quillby {

/// How a request ended.
struct HttpResponse {
    QString url;
    bool isSuccessful = false;
    /// The server replied with a status of 400 or more.
    bool isHttpError = false;
    /// No usable reply arrived.
    bool isNetworkError = false;
    /// Below 1 when no reply arrived.
    qint64 statusCode = 0;
    /// The body, as bytes and as text; none for a request that takes no body.
    std::optional<QByteArray> bytes;
    std::optional<QString> text;
    std::optional<QString> error;
    /// Null unless the request was made by GetTexture and its body is a picture.
    QImage texture;
    QMap<QString, QString> responseHeaders;
};

} // namespace Quillby
