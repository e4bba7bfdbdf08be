#pragma once

#include "toolkit/http/IHttpService.h"

/// The way to the web: makes requests, gives each the global ("super") headers and watches those in flight.
///
///     Http::Get(uri)->OnSuccess(show)->OnNetworkError(apologise)->Send();
namespace Quillby::Http {

/// Chooses the service. Does nothing once there is one.
void Init(std::unique_ptr<IHttpService> service);
/// The service; an EngineHttpService unless Init chose another first.
IHttpService& Instance();

QMap<QString, QString> GetSuperHeaders();
/// Reaches only requests made from now on. Throws ArgumentException for an empty key or value.
void SetSuperHeader(const QString& key, const QString& value);
/// Tells whether the header was there. Throws ArgumentException for an empty key.
bool RemoveSuperHeader(const QString& key);

HttpRequestPtr Get(const QString& uri);
HttpRequestPtr GetTexture(const QString& uri);
HttpRequestPtr Delete(const QString& uri);
HttpRequestPtr Head(const QString& uri);

/// These three take each kind of body that IHttpService does.
HttpRequestPtr Post(const QString& uri, const auto&... body)
{
    return Instance().Post(uri, body...);
}

HttpRequestPtr PostJson(const QString& uri, const auto& json)
{
    return Instance().PostJson(uri, json);
}

HttpRequestPtr Put(const QString& uri, const auto& bodyData)
{
    return Instance().Put(uri, bodyData);
}

/// For requests to call. Throws ArgumentException when the request is in flight already.
void Send(const HttpRequestPtr& request, ResponseCallback onSuccess, ResponseCallback onError,
          ResponseCallback onNetworkError);
void Abort(const HttpRequestPtr& request);

} // namespace Quillby::Http
