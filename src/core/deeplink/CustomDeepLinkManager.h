#pragma once

#include "core/deeplink/DeepLinkResult.h"
#include "engine/async/Task.h"

/// The hub of the link handlers: the school sign-on return first, then attribution links.
///
/// The two steps of start-up yield one result a handler. They yield none when there is no link, and when a handler
/// fails, which is logged.
namespace Quillby::CustomDeepLinkManager {

/// Needs the Router's configuration.
void Initialize();
Task<std::vector<DeepLinkResult>> TryHandleLaunchDeepLink();
Task<std::vector<DeepLinkResult>> TryProcessDeferredDeepLink();

} // namespace Quillby::CustomDeepLinkManager
