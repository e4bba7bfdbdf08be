/*
 * Builds a request for each HTTP method and turns a finished transfer into a single callback. The
 * Post overloads encode their data and end in the one that takes bytes and a content type, which
 * gives the transport its body. Building sends nothing: Send starts the transport, and Report
 * waits for it, reads the response and picks the handler.
 */
#include "toolkit/http/EngineHttpService.h"

#include "toolkit/http/EngineHttpRequest.h"
#include "toolkit/http/HttpUtils.h"

#include <QJsonDocument>
#include <QUuid>

namespace Quillby {

namespace {

using BodyReceiver = EngineHttpRequest::BodyReceiver;

HttpRequestPtr Fetch(const QByteArray& method, const QString& uri, BodyReceiver receiver)
{
    return std::make_shared<EngineHttpRequest>(WebRequest::Create(method, QUrl(uri)), receiver);
}

HttpRequestPtr Upload(const QByteArray& method, const QString& uri, const QByteArray& body, const QString& contentType)
{
    const auto transport = WebRequest::Create(method, QUrl(uri));
    transport->SetBody(body, contentType);
    return std::make_shared<EngineHttpRequest>(transport);
}

QByteArray Quoted(const QString& text)
{
    // Escapes what would end the quoted string or the header line early: the name a"b becomes
    // "a%22b". Other characters go out as plain UTF-8.
    return '"' + text.toUtf8().replace('"', "%22").replace('\r', "%0D").replace('\n', "%0A") + '"';
}

// The request and handlers are taken by value, so the coroutine keeps them alive while it waits;
// references could dangle by the time the transfer ends.
Task<> Report(Task<> transfer, std::shared_ptr<EngineHttpRequest> request, ResponseCallback onSuccess,
              ResponseCallback onError, ResponseCallback onNetworkError)
{
    co_await transfer;
    const HttpResponse response = request->Response();
    // The network error is asked first and wins if both flags are set. A response with neither
    // flag goes to onSuccess.
    const ResponseCallback& callback = response.isNetworkError ? onNetworkError
                                       : response.isHttpError  ? onError
                                                               : onSuccess;
    if (callback)
        callback(response);
}

} // namespace

HttpRequestPtr EngineHttpService::Get(const QString& uri)
{
    return Fetch("GET", uri, BodyReceiver::Buffer);
}

HttpRequestPtr EngineHttpService::GetTexture(const QString& uri)
{
    return Fetch("GET", uri, BodyReceiver::Texture);
}

HttpRequestPtr EngineHttpService::Post(const QString& uri, const QString& postData)
{
    // The text goes out as it stands, so the caller must already have form-encoded it.
    return Post(uri, postData.toUtf8(), "application/x-www-form-urlencoded");
}

HttpRequestPtr EngineHttpService::Post(const QString& uri, const QUrlQuery& formData)
{
    // A form reads a bare plus as a space.
    return Post(uri, formData.toString(QUrl::FullyEncoded).replace('+', "%2B"));
}

HttpRequestPtr EngineHttpService::Post(const QString& uri, const QMap<QString, QString>& formData)
{
    return Post(uri, HttpUtils::EncodeParameters(formData));
}

HttpRequestPtr EngineHttpService::Post(const QString& uri, const QList<MultipartFormSection>& multipartForm)
{
    // Id128 gives 32 hex digits without braces or hyphens, which need no quotes in the header. A
    // random value is most unlikely to occur in a section's data, where it would cut the section
    // short.
    const QByteArray boundary = QUuid::createUuid().toByteArray(QUuid::Id128);
    QByteArray body;
    for (const MultipartFormSection& section : multipartForm) {
        body += "--" + boundary + "\r\nContent-Disposition: form-data; name=" + Quoted(section.name);
        if (!section.fileName.isEmpty())
            body += "; filename=" + Quoted(section.fileName);
        // simplified() turns line breaks inside the type into single spaces, so the value stays on
        // one header line.
        if (!section.contentType.isEmpty())
            body += "\r\nContent-Type: " + section.contentType.simplified().toUtf8();
        // The empty line ends the section's headers. The line break after the data belongs to the
        // delimiter that follows, not to the content, so binary data arrives unchanged.
        body += "\r\n\r\n" + section.data + "\r\n";
    }
    // Two more hyphens mark the last delimiter. With no sections the body is this delimiter alone.
    return Post(uri, body + "--" + boundary + "--\r\n", "multipart/form-data; boundary=" + boundary);
}

HttpRequestPtr EngineHttpService::Post(const QString& uri, const QByteArray& bytes, const QString& contentType)
{
    return Upload("POST", uri, bytes, contentType);
}

HttpRequestPtr EngineHttpService::PostJson(const QString& uri, const QString& json)
{
    return Post(uri, json.toUtf8(), "application/json");
}

HttpRequestPtr EngineHttpService::PostJson(const QString& uri, const QJsonObject& payload)
{
    return PostJson(uri, QString::fromUtf8(QJsonDocument(payload).toJson(QJsonDocument::Compact)));
}

HttpRequestPtr EngineHttpService::Put(const QString& uri, const QByteArray& bodyData)
{
    // Text given to the other overload also goes out under this binary content type.
    return Upload("PUT", uri, bodyData, "application/octet-stream");
}

HttpRequestPtr EngineHttpService::Put(const QString& uri, const QString& bodyData)
{
    return Put(uri, bodyData.toUtf8());
}

HttpRequestPtr EngineHttpService::Delete(const QString& uri)
{
    // With None the response carries no bytes or text, even if the server sends a body; status and
    // headers are still filled in.
    return Fetch("DELETE", uri, BodyReceiver::None);
}

HttpRequestPtr EngineHttpService::Head(const QString& uri)
{
    return Fetch("HEAD", uri, BodyReceiver::None);
}

Task<> EngineHttpService::Send(HttpRequestPtr request, ResponseCallback onSuccess, ResponseCallback onError,
                               ResponseCallback onNetworkError)
{
    // The cast is not checked at run time, so the request must be an EngineHttpRequest, as the
    // ones built above are.
    const auto own = std::static_pointer_cast<EngineHttpRequest>(request);
    return Report(own->Transport().Send(), own, std::move(onSuccess), std::move(onError), std::move(onNetworkError));
}

void EngineHttpService::Abort(IHttpRequest& request)
{
    // Here the type is checked, and a request of another kind is left alone.
    if (auto* own = dynamic_cast<EngineHttpRequest*>(&request))
        own->Transport().Abort();
}

} // namespace Quillby
