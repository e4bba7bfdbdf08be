/*
 * Carries one HTTP exchange over as many hops as its redirects need. Send starts the deadline and
 * the first StartHop; the reply's signals then run ReadBody for arriving bytes and FinishHop at
 * the end, which fails, records the reply, or goes through Redirect into the next StartHop.
 * Success and failure both end in Finish, which stops the timers, drops the reply and completes
 * the task through the frame loop. The reply's connections have stallWatch as their context, so
 * DropReply can cut them all at once.
 */
#include "engine/net/WebRequest.h"

#include "engine/base/Errors.h"
#include "engine/base/Log.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace Quillby {

namespace {

QNetworkAccessManager& Network()
{
    // The application owns the manager and deletes it; the QPointer then turns null, so a later
    // call makes a new one instead of using a dangling pointer.
    static QPointer<QNetworkAccessManager> manager;
    if (!manager)
        manager = new QNetworkAccessManager(QCoreApplication::instance());
    return *manager;
}

bool HasControlCharacter(const QString& text)
{
    return std::ranges::any_of(text, [](QChar letter) { return letter.category() == QChar::Other_Control; });
}

void RemoveHeader(HttpHeaders& headers, const QString& name)
{
    // The map's keys are case-sensitive, so "authorization" and "Authorization" can both be
    // present; comparing every key removes both.
    headers.removeIf([&name](HttpHeaders::iterator entry) { return !entry.key().compare(name, Qt::CaseInsensitive); });
}

auto OriginOf(const QUrl& url)
{
    return std::tuple(url.scheme(), url.host(), url.port(url.scheme() == "https" ? 443 : 80));
}

int StatusOf(const QNetworkReply& reply)
{
    return reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

/// Empty unless the reply is a redirect.
QUrl RedirectTargetOf(const QNetworkReply& reply)
{
    return reply.attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
}

/// Qt reports error statuses as errors too; its codes for a broken connection come before those.
bool BrokeOff(const QNetworkReply& reply)
{
    // Status 0 means no HTTP answer came at all. A 200 with an error broke off midway; a 404 with
    // Qt's "not found" error is a complete reply, but a 404 whose connection closed early is not.
    const bool failed = reply.error() != QNetworkReply::NoError;
    return StatusOf(reply) == 0 ||
           (failed && (StatusOf(reply) < 400 || reply.error() <= QNetworkReply::UnknownNetworkError));
}

float Fraction(qint64 done, qint64 total)
{
    // An unknown total arrives as zero or less and gives 0; 50 of 200 bytes gives 0.25.
    return total > 0 ? std::min(static_cast<float>(done) / static_cast<float>(total), 1.0F) : 0;
}

} // namespace

std::shared_ptr<WebRequest> WebRequest::Create(QByteArray method, QUrl url)
{
    return std::shared_ptr<WebRequest>(new WebRequest(std::move(method), std::move(url)));
}

WebRequest::WebRequest(QByteArray method, QUrl url) : method(std::move(method)), url(std::move(url))
{
    stallWatch.setInterval(DEFAULT_STALL_LIMIT);
    stallWatch.callOnTimeout([this] { Fail("The transfer stalled"); });
    deadline.callOnTimeout([this] { Fail("The request timed out"); });
}

WebRequest::~WebRequest() = default;

void WebRequest::SetBody(QByteArray bytes, QString contentType)
{
    requestBody = std::move(bytes);
    requestContentType = std::move(contentType);
}

Task<> WebRequest::Send()
{
    if (WasSent())
        throw InvalidOperationException("A web request can be sent only once.");
    state = State::InFlight;
    // Callers may drop their pointer while the transfer runs; this reference to itself holds the
    // request until Finish hands it on.
    keepAlive = shared_from_this();
    pendingWork.emplace();
    // Started once here, so it spans all hops, while stallWatch starts anew with each hop and each
    // sign of progress.
    if (deadline.interval() > 0)
        deadline.start();
    StartHop();
    return completion.GetTask();
}

void WebRequest::Abort()
{
    if (state == State::InFlight)
        Fail("The request was aborted");
}

void WebRequest::StartHop()
{
    // Runs for every hop, so a redirect to another scheme ends here too.
    if (url.scheme() != "http" && url.scheme() != "https")
        return Fail("Only http and https addresses can be requested");

    QNetworkRequest request(url);
    // Qt would carry every header, credentials included, to wherever a redirect points.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);

    QList<std::pair<QString, QString>> fields(headers.keyValueBegin(), headers.keyValueEnd());
    // Put first so that a "Content-Type" among the headers, set later in the loop, replaces it.
    if (!requestContentType.isEmpty())
        fields.prepend({"Content-Type", requestContentType});
    for (const auto& [name, value] : fields) {
        if (HasControlCharacter(name + value))
            return Fail(Format("The header {} holds a control character", name.simplified()));
        request.setRawHeader(name.toUtf8(), value.toUtf8());
    }

    if (method == "HEAD")
        reply = Network().head(request);
    else if (method == "GET")
        reply = Network().get(request);
    else
        reply = Network().sendCustomRequest(request, method, requestBody);

    stallWatch.start();
    QObject::connect(reply, &QNetworkReply::metaDataChanged, &stallWatch, qOverload<>(&QTimer::start));
    QObject::connect(reply, &QNetworkReply::readyRead, &stallWatch, [this] { ReadBody(); });
    QObject::connect(reply, &QNetworkReply::finished, &stallWatch, [this] { FinishHop(); });
    QObject::connect(reply, &QNetworkReply::uploadProgress, &stallWatch, [this](qint64 sent, qint64 total) {
        stallWatch.start();
        uploadProgress = std::max(uploadProgress, Fraction(sent, total));
    });
}

void WebRequest::ReadBody()
{
    stallWatch.start();
    const QByteArray chunk = reply->bytesAvailable() > 0 ? reply->readAll() : QByteArray();
    // The bytes of a redirect's own body are read and thrown away; they reach neither the sink nor
    // the progress.
    if (chunk.isEmpty() || !RedirectTargetOf(*reply).isEmpty())
        return;

    downloadedBytes += chunk.size();
    downloadProgress = Fraction(downloadedBytes, reply->header(QNetworkRequest::ContentLengthHeader).toLongLong());
    // The body of an error status is kept in memory even when there is a sink, so the sink never
    // receives an error page as content.
    if (!sink || StatusOf(*reply) >= 400) {
        responseBody += chunk;
        if (responseBody.size() > BODY_LIMIT)
            Fail("The reply is too large");
        return;
    }
    // A sink that throws leaves this false and counts as refusing the piece. The sink may also
    // have called Abort, in which case the first error stands.
    bool taken = false;
    Guarded([&] { taken = sink(chunk); });
    if (!taken && !IsDone())
        Fail("The download could not be stored");
}

void WebRequest::FinishHop()
{
    // Collects bytes that are still unread. This can itself end the request, which clears reply,
    // so the check must come before reply is used again.
    ReadBody();
    if (IsDone())
        return;
    if (BrokeOff(*reply))
        return Fail(reply->errorString());
    if (const QUrl target = RedirectTargetOf(*reply); !target.isEmpty())
        return Redirect(StatusOf(*reply), url.resolved(target));

    statusCode = StatusOf(*reply);
    if (IsHttpError())
        error =
            Format("HTTP {} {}", statusCode, reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString());
    for (const auto& [name, value] : reply->rawHeaderPairs())
        responseHeaders.insert(QString::fromUtf8(name), QString::fromUtf8(value));
    downloadProgress = uploadProgress = 1;
    Finish();
}

void WebRequest::Redirect(int status, const QUrl& target)
{
    // With a limit of 1 the first redirect passes and the second fails; with 0 the first fails.
    if (redirectsLeft-- <= 0)
        return Fail("The redirect limit was exceeded");
    if (url.scheme() == "https" && target.scheme() != "https")
        return Fail("A redirect from https to an insecure address was refused");

    if (OriginOf(target) != OriginOf(url))
        RemoveHeader(headers, "Authorization");
    // A 303 turns everything but HEAD into a GET; 301 and 302 do so only for POST. A 307 or 308
    // repeats the method and body unchanged.
    if (status == 303 ? method != "HEAD" : status <= 302 && method == "POST") {
        method = "GET";
        SetBody({}, {});
        RemoveHeader(headers, "Content-Type");
    }
    url = target;
    DropReply();
    StartHop();
}

void WebRequest::DropReply()
{
    if (QNetworkReply* finished = std::exchange(reply, nullptr)) {
        // Must precede abort(), which emits finished and would run FinishHop again. Deletion is
        // deferred because this may be running inside one of the reply's own signals.
        finished->disconnect(&stallWatch);
        finished->abort();
        finished->deleteLater();
    }
}

void WebRequest::Fail(const QString& reason)
{
    // statusCode is still 0 here, which is what makes IsNetworkError() true.
    error = reason;
    responseBody.clear();
    Finish();
}

void WebRequest::Finish()
{
    state = State::Done;
    deadline.stop();
    stallWatch.stop();
    DropReply();
    pendingWork.reset();
    // The closure takes over the last self-reference, so the request outlives this call, and the
    // task never completes inside Send or a signal handler.
    FrameLoop::Post(Owner::App(), [self = std::move(keepAlive)] { self->completion.SetResult(); });
}

} // namespace Quillby
