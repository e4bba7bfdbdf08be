/*
 * Gathers headers, limits and handlers around one transport, then hands itself to Http for
 * sending. Headers wait in a map that Send copies to the transport, so later changes to the map do
 * not reach it, while the timeout and redirect limit go straight through. Outcome handlers leave
 * the request at Send; progress handlers stay, and UpdateProgress raises them. Response reads the
 * result from the finished transport.
 */
#include "toolkit/http/EngineHttpRequest.h"

#include "toolkit/http/Http.h"

namespace Quillby {

namespace {

/// Moves the handlers out, so that one that holds its own request does not keep it for ever.
ResponseCallback TakeHandlers(Event<const HttpResponse&>& event)
{
    // The event is left empty, and the handlers now live as long as the returned callback does.
    return [handlers = std::exchange(event, {})](const HttpResponse& response) { handlers.Raise(response); };
}

void ReportIfGreater(float progress, float& reported, const Event<float>& event)
{
    // Reports growth alone: readings of 0, 0.2, 0.2 and 0.5 raise the event twice, for 0.2 and
    // 0.5. The mark is stored before the handlers run, so one that leads back here does not get
    // the same value again.
    if (progress > reported) {
        reported = progress;
        event.Raise(progress);
    }
}

} // namespace

EngineHttpRequest::EngineHttpRequest(std::shared_ptr<WebRequest> transport, BodyReceiver receiver)
    : transport(std::move(transport)), receiver(receiver), headers(Http::GetSuperHeaders())
{
}

HttpResponse EngineHttpRequest::Response() const
{
    HttpResponse response{.url = transport->Url().toString(QUrl::FullyEncoded),
                          .isSuccessful = transport->IsSuccessful(),
                          .isHttpError = transport->IsHttpError(),
                          .isNetworkError = transport->IsNetworkError(),
                          .statusCode = transport->StatusCode(),
                          .responseHeaders = transport->ResponseHeaders()};
    if (!response.isSuccessful)
        response.error = transport->Error();
    if (receiver != BodyReceiver::None) {
        response.bytes = transport->Body();
        response.text = QString::fromUtf8(transport->Body());
    }
    // The image comes on top of bytes and text. A body that cannot be decoded gives a null QImage
    // and leaves the success flags as they are.
    if (receiver == BodyReceiver::Texture)
        response.texture = QImage::fromData(transport->Body());
    return response;
}

HttpRequestPtr EngineHttpRequest::RemoveSuperHeaders()
{
    // Works by key on the global headers of this moment, so a value that the request itself set
    // under such a key goes too.
    for (const QString& key : Http::GetSuperHeaders().keys())
        headers.remove(key);
    return shared_from_this();
}

HttpRequestPtr EngineHttpRequest::SetHeader(const QString& key, const QString& value)
{
    return SetHeaders({{key, value}});
}

HttpRequestPtr EngineHttpRequest::SetHeaders(const QMap<QString, QString>& values)
{
    // A value given here replaces an earlier one under the same key, global headers included. Keys
    // are compared with case, so "Accept" and "accept" are two entries.
    headers.insert(values);
    return shared_from_this();
}

template <class Argument>
HttpRequestPtr EngineHttpRequest::Add(Event<Argument>& event, std::function<void(Argument)> callback)
{
    // An empty callback, or one that comes after sending, is passed over without an error, and the
    // chain goes on.
    if (callback && !transport->WasSent())
        event.Subscribe(Owner::App(), std::move(callback));
    return shared_from_this();
}

HttpRequestPtr EngineHttpRequest::OnUploadProgress(ProgressCallback onProgress)
{
    return Add(onUploadProgress, std::move(onProgress));
}

HttpRequestPtr EngineHttpRequest::OnDownloadProgress(ProgressCallback onProgress)
{
    return Add(onDownloadProgress, std::move(onProgress));
}

HttpRequestPtr EngineHttpRequest::OnSuccess(ResponseCallback callback)
{
    return Add(onSuccess, std::move(callback));
}

HttpRequestPtr EngineHttpRequest::OnError(ResponseCallback callback)
{
    return Add(onError, std::move(callback));
}

HttpRequestPtr EngineHttpRequest::OnNetworkError(ResponseCallback callback)
{
    return Add(onNetworkError, std::move(callback));
}

bool EngineHttpRequest::RemoveHeader(const QString& key)
{
    return headers.remove(key) > 0;
}

HttpRequestPtr EngineHttpRequest::SetTimeout(int duration)
{
    // The duration counts whole seconds.
    transport->SetTimeout(std::chrono::seconds(duration));
    return shared_from_this();
}

HttpRequestPtr EngineHttpRequest::Send()
{
    for (const auto& [key, value] : headers.asKeyValueRange())
        transport->SetHeader(key, value);
    Http::Send(shared_from_this(), TakeHandlers(onSuccess), TakeHandlers(onError), TakeHandlers(onNetworkError));
    return shared_from_this();
}

HttpRequestPtr EngineHttpRequest::SetRedirectLimit(int redirectLimit)
{
    transport->SetRedirectLimit(redirectLimit);
    return shared_from_this();
}

void EngineHttpRequest::Abort()
{
    Http::Abort(shared_from_this());
}

void EngineHttpRequest::UpdateProgress()
{
    ReportIfGreater(transport->DownloadProgress(), downloadProgress, onDownloadProgress);
    ReportIfGreater(transport->UploadProgress(), uploadProgress, onUploadProgress);
}

} // namespace Quillby
