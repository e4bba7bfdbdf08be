/*
 * Forwards the free functions to one process-wide service and keeps the state they share: the
 * global headers and the requests in flight. Send wraps the three callbacks so that the first to
 * run takes the request out of the table, and Abort takes it out as well, which silences a wrapper
 * that runs later. Requests in the table that implement IUpdateProgress are polled in the frame
 * loop's Update phase.
 */
#include "toolkit/http/Http.h"

#include "engine/async/FrameLoop.h"
#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "toolkit/http/EngineHttpService.h"

namespace Quillby::Http {

namespace {

struct Facade {
    std::unique_ptr<IHttpService> service;
    QMap<QString, QString> superHeaders;
    QList<HttpRequestPtr> httpRequests;
};

Facade& TheFacade()
{
    // Never destroyed: a request still in flight at exit must not be torn down after Qt.
    static auto* facade = new Facade;
    return *facade;
}

void UpdateProgress()
{
    // Walks a copy of the list, because a progress callback may send or abort requests and so
    // change the list during the loop.
    for (const HttpRequestPtr& request : QList(TheFacade().httpRequests)) {
        if (auto* progress = dynamic_cast<IUpdateProgress*>(request.get()))
            Guarded([progress] { progress->UpdateProgress(); });
    }
}

void RequireKey(const QString& key)
{
    if (key.isEmpty())
        throw ArgumentException("Key cannot be null or empty.");
}

/// Takes the request out of the table and calls back, unless it has been aborted.
ResponseCallback Concluding(const HttpRequestPtr& request, ResponseCallback callback)
{
    return [request, callback = std::move(callback)](const HttpResponse& response) {
        // Removal comes first, so inside the callback the request no longer counts as in flight.
        // When removeOne finds nothing, the request has been concluded or aborted already and the
        // callback is skipped.
        if (TheFacade().httpRequests.removeOne(request) && callback)
            callback(response);
    };
}

} // namespace

void Init(std::unique_ptr<IHttpService> service)
{
    // Returning early also keeps UpdateProgress from being subscribed twice.
    if (TheFacade().service)
        return;
    TheFacade().service = std::move(service);
    FrameLoop::On(FrameLoop::Phase::Update).Subscribe(Owner::App(&TheFacade()), UpdateProgress);
}

IHttpService& Instance()
{
    // Goes through Init rather than setting the service directly, so that progress polling is
    // subscribed too.
    if (!TheFacade().service)
        Init(std::make_unique<EngineHttpService>());
    return *TheFacade().service;
}

QMap<QString, QString> GetSuperHeaders()
{
    return TheFacade().superHeaders;
}

void SetSuperHeader(const QString& key, const QString& value)
{
    RequireKey(key);
    if (value.isEmpty())
        throw ArgumentException("Value cannot be null or empty, if you are intending to remove the value, use the "
                                "RemoveSuperHeader() method.");
    TheFacade().superHeaders.insert(key, value);
}

bool RemoveSuperHeader(const QString& key)
{
    RequireKey(key);
    return TheFacade().superHeaders.remove(key) > 0;
}

HttpRequestPtr Get(const QString& uri)
{
    return Instance().Get(uri);
}

HttpRequestPtr GetTexture(const QString& uri)
{
    return Instance().GetTexture(uri);
}

HttpRequestPtr Delete(const QString& uri)
{
    return Instance().Delete(uri);
}

HttpRequestPtr Head(const QString& uri)
{
    return Instance().Head(uri);
}

void Send(const HttpRequestPtr& request, ResponseCallback onSuccess, ResponseCallback onError,
          ResponseCallback onNetworkError)
{
    if (TheFacade().httpRequests.contains(request))
        throw ArgumentException("The request is already in flight.", "request");
    Instance().Send(request, Concluding(request, std::move(onSuccess)), Concluding(request, std::move(onError)),
                    Concluding(request, std::move(onNetworkError)));
    // Reached only when the service's Send has not thrown, so a refused request is not left in the
    // table.
    TheFacade().httpRequests.append(request);
}

void Abort(const HttpRequestPtr& request)
{
    Instance().Abort(*request);
    TheFacade().httpRequests.removeOne(request);
}

} // namespace Quillby::Http
