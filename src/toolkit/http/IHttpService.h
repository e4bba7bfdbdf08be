#pragma once

#include "engine/async/Task.h"
#include "toolkit/http/IHttpRequest.h"

#include <QJsonObject>
#include <QUrlQuery>

namespace Quillby {

/// One part of a "multipart/form-data" body: a field or, with a file name, a file.
struct MultipartFormSection {
    QString name;
    QByteArray data;
    QString fileName;
    QString contentType;
};

/// Makes requests and runs them. Nothing is sent before a request's Send.
class IHttpService {
public:
    virtual ~IHttpService() = default;

    virtual HttpRequestPtr Get(const QString& uri) = 0;
    virtual HttpRequestPtr GetTexture(const QString& uri) = 0;
    /// `postData` is form-encoded already.
    virtual HttpRequestPtr Post(const QString& uri, const QString& postData) = 0;
    virtual HttpRequestPtr Post(const QString& uri, const QUrlQuery& formData) = 0;
    virtual HttpRequestPtr Post(const QString& uri, const QMap<QString, QString>& formData) = 0;
    virtual HttpRequestPtr Post(const QString& uri, const QList<MultipartFormSection>& multipartForm) = 0;
    virtual HttpRequestPtr Post(const QString& uri, const QByteArray& bytes, const QString& contentType) = 0;
    virtual HttpRequestPtr PostJson(const QString& uri, const QString& json) = 0;
    virtual HttpRequestPtr PostJson(const QString& uri, const QJsonObject& payload) = 0;
    virtual HttpRequestPtr Put(const QString& uri, const QByteArray& bodyData) = 0;
    virtual HttpRequestPtr Put(const QString& uri, const QString& bodyData) = 0;
    /// Its response has no bytes or text.
    virtual HttpRequestPtr Delete(const QString& uri) = 0;
    virtual HttpRequestPtr Head(const QString& uri) = 0;

    /// Starts the transfer at once, or throws when the request has been sent before. The task ends after the callback.
    virtual Task<> Send(HttpRequestPtr request, ResponseCallback onSuccess, ResponseCallback onError,
                        ResponseCallback onNetworkError) = 0;
    virtual void Abort(IHttpRequest& request) = 0;
};

} // namespace Quillby
