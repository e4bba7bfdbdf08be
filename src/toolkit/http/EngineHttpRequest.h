/*
 * Wraps a transport as a request that is set up by chained calls and then sent. It must be owned
 * by a shared_ptr, because the chained calls return shared_from_this, which throws
 * std::bad_weak_ptr otherwise.
 */
#pragma once

#include "engine/net/WebRequest.h"
#include "toolkit/http/IHttpRequest.h"

namespace Quillby {

/// A request around the engine's transport. It starts with the global headers of the moment at which it is made.
class EngineHttpRequest final : public IHttpRequest,
                                public IUpdateProgress,
                                public std::enable_shared_from_this<EngineHttpRequest> {
public:
    /// What the response makes of the reply's body.
    enum class BodyReceiver { None, Buffer, Texture };

    explicit EngineHttpRequest(std::shared_ptr<WebRequest> transport, BodyReceiver receiver = BodyReceiver::Buffer);

    WebRequest& Transport() const { return *transport; }
    /// What the finished transport has to tell.
    HttpResponse Response() const;

    HttpRequestPtr RemoveSuperHeaders() override;
    HttpRequestPtr SetHeader(const QString& key, const QString& value) override;
    HttpRequestPtr SetHeaders(const QMap<QString, QString>& values) override;
    HttpRequestPtr OnUploadProgress(ProgressCallback onProgress) override;
    HttpRequestPtr OnDownloadProgress(ProgressCallback onProgress) override;
    HttpRequestPtr OnSuccess(ResponseCallback callback) override;
    HttpRequestPtr OnError(ResponseCallback callback) override;
    HttpRequestPtr OnNetworkError(ResponseCallback callback) override;
    // True when the header was there. It returns no request, so it ends a chain.
    bool RemoveHeader(const QString& key) override;
    HttpRequestPtr SetTimeout(int duration) override;
    HttpRequestPtr Send() override;
    HttpRequestPtr SetRedirectLimit(int redirectLimit) override;
    void Abort() override;

    void UpdateProgress() override;

private:
    // Defined in the .cpp, where the On... methods that use it stand; a call from another source
    // file would not link.
    template <class Argument>
    HttpRequestPtr Add(Event<Argument>& event, std::function<void(Argument)> callback);

    std::shared_ptr<WebRequest> transport;
    // Decides what Response fills in: None leaves bytes, text and texture empty, Buffer gives
    // bytes and text, and Texture adds the image.
    BodyReceiver receiver;
    // A copy of the global headers to begin with, so later changes to those do not show here.
    QMap<QString, QString> headers;
    Event<float> onUploadProgress;
    Event<float> onDownloadProgress;
    // Send moves the handlers out of this event and the two below.
    Event<const HttpResponse&> onSuccess;
    Event<const HttpResponse&> onError;
    Event<const HttpResponse&> onNetworkError;
    // The highest progress reported so far, which keeps a repeated or lower reading from raising
    // the event.
    float downloadProgress = 0;
    float uploadProgress = 0;
};

} // namespace Quillby
