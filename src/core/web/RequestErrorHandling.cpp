#include "core/web/RequestErrorHandling.h"

#include "core/connectivity/NetworkManager.h"
#include "core/startup/Singleton.h"
#include "core/web/HttpResponseExtensions.h"
#include "engine/base/Log.h"

#include <QRegularExpression>

namespace Quillby::RequestErrorHandling {

namespace {

/// Of the error document, only its code and pointer, and only when they look like ones: the rest is free text,
/// which may repeat what the request sent, such as an e-mail address, a password or a learner's name.
QString ErrorNamed(const Error& error)
{
    static const QRegularExpression CODE{R"(^[A-Za-z0-9_.-]{1,64}$)"};
    static const QRegularExpression POINTER{R"(^(/[A-Za-z0-9_.-]{1,64}){0,8}$)"};
    const QString code = CODE.match(error.code).hasMatch() ? error.code : "without a code";
    const QString pointer = POINTER.match(error.source.pointer).hasMatch() ? error.source.pointer : QString{};
    return pointer.isEmpty() ? code : code + " at " + pointer;
}

/// What a developer needs of the body, which the log shows in the developer menu and its reports carry off the device.
QString BodySummary(const HttpResponse& response)
{
    const qsizetype size = response.bytes ? response.bytes->size() : response.text.value_or(QString{}).toUtf8().size();
    const std::optional<Error> error = HttpResponseExtensions::FirstError(response);
    return Format("The reply's body has {0} bytes, {1}", size,
                  error ? "and its first error is " + ErrorNamed(*error) : QString{"and no error document"});
}

} // namespace

void StandardError(const HttpResponse& response)
{
    Log::Error(response.url);
    Log::Error(QString::number(response.statusCode));
    Log::Error(BodySummary(response));

    NetworkManager& network = Singleton::Get().Network();
    network.isLoggedIn = false;
    Guarded([&] {
        if (response.statusCode < 1)
            network.DisplayLostConnectionModal();
        else
            network.DisplayNetworkErrorModal(response);
    });
}

} // namespace Quillby::RequestErrorHandling
