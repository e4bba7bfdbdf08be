#pragma once

#include "engine/async/Task.h"
#include "toolkit/http/IHttpRequest.h"

namespace Quillby::HttpRequestExtensions {

/// Sends the request and yields how it ended. An error status and a lost connection are responses too.
Task<HttpResponse> SendAsync(HttpRequestPtr request);

} // namespace Quillby::HttpRequestExtensions
