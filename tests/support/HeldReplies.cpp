/*
 * Puts a service in front of the engine's own that sends requests on unchanged but wraps the
 * callbacks of Send, so that a matching reply is queued instead of delivered. HeldReplies and the
 * service share one State: Hold sets the fragment, the wrapped callbacks read it when a reply
 * comes, and Release empties the queue. Requests leave at once in either case; only their
 * callbacks wait.
 */
#include "support/HeldReplies.h"

#include "toolkit/http/EngineHttpService.h"
#include "toolkit/http/Http.h"

#include <stdexcept>

namespace Quillby {
namespace {

/// The engine's service, with a stop between each reply and its caller.
class HoldingService final : public IHttpService {
public:
    explicit HoldingService(HeldReplies::State& state) : state(state) {}

    HttpRequestPtr Get(const QString& uri) override { return inner.Get(uri); }
    HttpRequestPtr GetTexture(const QString& uri) override { return inner.GetTexture(uri); }
    HttpRequestPtr Post(const QString& uri, const QString& postData) override { return inner.Post(uri, postData); }
    HttpRequestPtr Post(const QString& uri, const QUrlQuery& formData) override { return inner.Post(uri, formData); }
    HttpRequestPtr Post(const QString& uri, const QMap<QString, QString>& formData) override
    {
        return inner.Post(uri, formData);
    }
    HttpRequestPtr Post(const QString& uri, const QList<MultipartFormSection>& multipartForm) override
    {
        return inner.Post(uri, multipartForm);
    }
    HttpRequestPtr Post(const QString& uri, const QByteArray& bytes, const QString& contentType) override
    {
        return inner.Post(uri, bytes, contentType);
    }
    HttpRequestPtr PostJson(const QString& uri, const QString& json) override { return inner.PostJson(uri, json); }
    HttpRequestPtr PostJson(const QString& uri, const QJsonObject& payload) override
    {
        return inner.PostJson(uri, payload);
    }
    HttpRequestPtr Put(const QString& uri, const QByteArray& bodyData) override { return inner.Put(uri, bodyData); }
    HttpRequestPtr Put(const QString& uri, const QString& bodyData) override { return inner.Put(uri, bodyData); }
    HttpRequestPtr Delete(const QString& uri) override { return inner.Delete(uri); }
    HttpRequestPtr Head(const QString& uri) override { return inner.Head(uri); }

    Task<> Send(HttpRequestPtr request, ResponseCallback onSuccess, ResponseCallback onError,
                ResponseCallback onNetworkError) override
    {
        return inner.Send(std::move(request), Holding(std::move(onSuccess)), Holding(std::move(onError)),
                          Holding(std::move(onNetworkError)));
    }
    void Abort(IHttpRequest& request) override { inner.Abort(request); }

private:
    ResponseCallback Holding(ResponseCallback callback) const
    {
        // The fragment is read when the reply comes, not when the request is sent, so Hold also
        // catches requests already on their way.
        return [&state = state, callback = std::move(callback)](const HttpResponse& response) {
            // Every address contains an empty fragment, so without the first test nothing would
            // get through while no hold is set.
            if (state.fragment.isEmpty() || !response.url.contains(state.fragment))
                return callback(response);
            // Copies the response, because the reference may no longer be valid by the time the
            // reply is let go.
            state.held.emplace_back([callback, response] { callback(response); });
        };
    }

    EngineHttpService inner;
    HeldReplies::State& state;
};

} // namespace

// The service keeps a reference to this State and outlives this object, so the State has to stay
// allocated too.
HeldReplies::HeldReplies() : state(new State)
{
    Http::Init(std::make_unique<HoldingService>(*state));
    if (!dynamic_cast<HoldingService*>(&Http::Instance()))
        throw std::logic_error("The app had sent a request before the replies could be held");
}

// The service outlives the test, as requests may still end as the process does.
HeldReplies::~HeldReplies()
{
    Release();
}

void HeldReplies::Hold(const QString& fragment)
{
    // Replies already queued under an earlier fragment stay queued until Release.
    state->fragment = fragment;
}

void HeldReplies::Release()
{
    // Cleared first, so that a reply to a request made by one of these callbacks is not held
    // again.
    state->fragment.clear();
    // The queue is moved out before the loop, so a callback that leads to a new hold adds to a
    // fresh vector and not to the one being walked.
    for (const auto& deliver : std::exchange(state->held, {}))
        deliver();
}

int HeldReplies::Count() const
{
    return static_cast<int>(state->held.size());
}

} // namespace Quillby
