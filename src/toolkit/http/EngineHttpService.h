/*
 * Declares the service that Http::Instance creates when Init has supplied no other. The methods
 * named after HTTP verbs only build a request, which the caller then configures; the transfer
 * begins with Send, which reports the outcome through one of its three callbacks.
 */
#pragma once

#include "toolkit/http/IHttpService.h"

namespace Quillby {

/// The service whose requests go through the engine's transport.
class EngineHttpService final : public IHttpService {
public:
    HttpRequestPtr Get(const QString& uri) override;
    HttpRequestPtr GetTexture(const QString& uri) override;
    HttpRequestPtr Post(const QString& uri, const QString& postData) override;
    HttpRequestPtr Post(const QString& uri, const QUrlQuery& formData) override;
    HttpRequestPtr Post(const QString& uri, const QMap<QString, QString>& formData) override;
    HttpRequestPtr Post(const QString& uri, const QList<MultipartFormSection>& multipartForm) override;
    // Raw bytes do not tell their own format, so the caller must name the content type.
    HttpRequestPtr Post(const QString& uri, const QByteArray& bytes, const QString& contentType) override;
    HttpRequestPtr PostJson(const QString& uri, const QString& json) override;
    HttpRequestPtr PostJson(const QString& uri, const QJsonObject& payload) override;
    HttpRequestPtr Put(const QString& uri, const QByteArray& bodyData) override;
    HttpRequestPtr Put(const QString& uri, const QString& bodyData) override;
    HttpRequestPtr Delete(const QString& uri) override;
    HttpRequestPtr Head(const QString& uri) override;

    Task<> Send(HttpRequestPtr request, ResponseCallback onSuccess, ResponseCallback onError,
                ResponseCallback onNetworkError) override;
    // Takes a reference, so the caller must hold a live request; Http::Abort dereferences its
    // pointer to call this.
    void Abort(IHttpRequest& request) override;
};

} // namespace Quillby
