#pragma once

#include "toolkit/http/HttpResponse.h"

namespace Quillby::RequestErrorHandling {

/// The failure path of the request tasks: logs the reply, clears the signed-in flag, and shows the
/// lost-connection dialog when no reply arrived and the server-error dialog otherwise.
void StandardError(const HttpResponse& response);

} // namespace Quillby::RequestErrorHandling
