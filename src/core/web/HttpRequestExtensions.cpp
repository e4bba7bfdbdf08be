/*
 * Makes a callback request awaitable: one handler serves success, error status and network
 * failure, so whichever occurs completes the same task.
 */
#include "core/web/HttpRequestExtensions.h"

namespace Quillby::HttpRequestExtensions {

Task<HttpResponse> SendAsync(HttpRequestPtr request)
{
    const TaskSource<HttpResponse> responded;
    const auto handler = [responded](const HttpResponse& response) { responded.SetResult(response); };
    request->OnSuccess(handler)->OnError(handler)->OnNetworkError(handler)->Send();
    co_return co_await responded.GetTask();
}

} // namespace Quillby::HttpRequestExtensions
