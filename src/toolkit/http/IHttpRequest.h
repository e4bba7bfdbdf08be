#pragma once

#include "toolkit/http/HttpResponse.h"

#include <functional>
#include <memory>

namespace Quillby {

class IHttpRequest;
using HttpRequestPtr = std::shared_ptr<IHttpRequest>;
using ResponseCallback = std::function<void(const HttpResponse&)>;
using ProgressCallback = std::function<void(float)>;

/// One request, built by chained calls and sent once. When it has finished it calls the callbacks of exactly one
/// outcome, in the order in which they were added; those added after Send are not used.
///
/// The callbacks have no owner: they run whatever has become of the caller. A screen awaits a task instead.
class IHttpRequest {
public:
    virtual ~IHttpRequest() = default;

    /// Removes every header that is a global header now, also where this request has its own value for it.
    virtual HttpRequestPtr RemoveSuperHeaders() = 0;
    virtual HttpRequestPtr SetHeader(const QString& key, const QString& value) = 0;
    virtual HttpRequestPtr SetHeaders(const QMap<QString, QString>& headers) = 0;
    virtual HttpRequestPtr OnUploadProgress(ProgressCallback onProgress) = 0;
    virtual HttpRequestPtr OnDownloadProgress(ProgressCallback onProgress) = 0;
    virtual HttpRequestPtr OnSuccess(ResponseCallback onSuccess) = 0;
    virtual HttpRequestPtr OnError(ResponseCallback onError) = 0;
    virtual HttpRequestPtr OnNetworkError(ResponseCallback onNetworkError) = 0;
    /// Tells whether the header was there.
    virtual bool RemoveHeader(const QString& key) = 0;
    /// In whole seconds.
    virtual HttpRequestPtr SetTimeout(int duration) = 0;
    virtual HttpRequestPtr Send() = 0;
    virtual HttpRequestPtr SetRedirectLimit(int redirectLimit) = 0;
    /// An aborted request calls none of its callbacks.
    virtual void Abort() = 0;
};

/// Polled once a frame while a request is in flight.
class IUpdateProgress {
public:
    virtual ~IUpdateProgress() = default;
    virtual void UpdateProgress() = 0;
};

} // namespace Quillby
