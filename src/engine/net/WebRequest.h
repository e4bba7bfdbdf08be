#pragma once

#include "engine/async/FrameLoop.h"
#include "engine/async/Task.h"

#include <QMap>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include <chrono>
#include <optional>

class QNetworkReply;

namespace Quillby {

using HttpHeaders = QMap<QString, QString>;

/// One HTTP exchange: set up, sent once, then read. It keeps itself alive while in flight.
///
/// A failure is never thrown. An error status is an HTTP error; everything that leaves no usable reply is a network
/// error with status 0, including a request that is refused before it leaves: one that is not http or https, or whose
/// header holds a control character.
class WebRequest : public std::enable_shared_from_this<WebRequest> {
public:
    /// Takes the next piece of the body; false fails the transfer.
    using Sink = std::function<bool(const QByteArray& chunk)>;

    static constexpr int DEFAULT_REDIRECT_LIMIT = 32;
    /// Of a body that is kept in memory, in bytes. A larger one is a network error.
    static constexpr qint64 BODY_LIMIT = 16 << 20;
    static constexpr std::chrono::seconds DEFAULT_STALL_LIMIT{30};

    static std::shared_ptr<WebRequest> Create(QByteArray method, QUrl url);
    ~WebRequest();
    Q_DISABLE_COPY_MOVE(WebRequest)

    /// A "Content-Type" header outranks `contentType`.
    void SetBody(QByteArray bytes, QString contentType);
    void SetHeader(const QString& name, const QString& value) { headers.insert(name, value); }
    /// Sends the body of a successful reply to `sink` as it arrives, instead of keeping it for Body().
    void SetSink(Sink value) { sink = std::move(value); }
    /// Limits the whole exchange; zero, the default, sets no limit.
    void SetTimeout(std::chrono::milliseconds limit) { deadline.setInterval(limit); }
    /// Limits how long the transfer may go without moving a byte.
    void SetStallLimit(std::chrono::milliseconds limit) { stallWatch.setInterval(limit); }
    void SetRedirectLimit(int limit) { redirectsLeft = limit; }

    /// Starts the transfer; the task ends in a later frame. Throws InvalidOperationException the second time.
    Task<> Send();
    /// Ends a transfer that is under way as a network error.
    void Abort();

    /// The address asked for last, which redirects change.
    const QUrl& Url() const { return url; }
    bool WasSent() const { return state != State::Unsent; }
    bool IsDone() const { return state == State::Done; }
    bool IsSuccessful() const { return IsDone() && !IsNetworkError() && !IsHttpError(); }
    bool IsHttpError() const { return statusCode >= 400; }
    bool IsNetworkError() const { return IsDone() && statusCode == 0; }
    int StatusCode() const { return statusCode; }
    /// Empty on success.
    const QString& Error() const { return error; }
    const QByteArray& Body() const { return responseBody; }
    const HttpHeaders& ResponseHeaders() const { return responseHeaders; }

    /// From 0 to 1. A download of unknown size stays at 0 until it is done.
    float DownloadProgress() const { return downloadProgress; }
    float UploadProgress() const { return uploadProgress; }

private:
    enum class State { Unsent, InFlight, Done };

    WebRequest(QByteArray method, QUrl url);

    void StartHop();
    void ReadBody();
    void FinishHop();
    void Redirect(int status, const QUrl& target);
    void DropReply();
    void Fail(const QString& reason);
    void Finish();

    QByteArray method;
    QUrl url;
    HttpHeaders headers;
    QByteArray requestBody;
    QString requestContentType;
    Sink sink;
    int redirectsLeft = DEFAULT_REDIRECT_LIMIT;

    State state = State::Unsent;
    std::shared_ptr<WebRequest> keepAlive;
    std::optional<PendingWork> pendingWork;
    QPointer<QNetworkReply> reply;
    QTimer deadline;
    QTimer stallWatch;
    TaskSource<> completion;

    int statusCode = 0;
    QString error;
    QByteArray responseBody;
    HttpHeaders responseHeaders;
    qint64 downloadedBytes = 0;
    float downloadProgress = 0;
    float uploadProgress = 0;
};

} // namespace Quillby
