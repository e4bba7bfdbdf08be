#pragma once

#include "toolkit/http/HttpResponse.h"

namespace Quillby::RequestErrorHandling {

/// The failure path of the request tasks: logs the reply's address and status, with the size of its body and the
/// code and pointer of its first error but none of its text, clears the signed-in flag, and shows the
/// lost-connection dialog when no reply arrived and the server-error dialog otherwise.
void StandardError(const HttpResponse& response);

} // namespace Quillby::RequestErrorHandling
