/*
 * Owns the link handlers and puts each start-up step to all of them through AskAll, which collects
 * their answers. Initialize comes first, since the handlers match no link before they know the
 * scheme.
 */
#include "core/deeplink/CustomDeepLinkManager.h"

#include "core/deeplink/BridgeletHandler.h"
#include "core/deeplink/CleverDeepLinkHandler.h"
#include "engine/base/Log.h"
#include "engine/device/DeepLinks.h"

namespace Quillby::CustomDeepLinkManager {
namespace {

using Handler = CustomBaseDeepLinkHandler;

std::array<Handler*, 2> CustomHandlers()
{
    // Static locals are made once, on the first call, so each later call reaches the same handlers
    // with the scheme and subscriptions they got in Initialize.
    static CleverDeepLinkHandler clever;
    static BridgeletHandler bridgelet;
    return {&clever, &bridgelet};
}

/// Starts `step` on every handler before awaiting any.
Task<std::vector<DeepLinkResult>> AskAll(QString stepName, std::function<Task<DeepLinkResult>(Handler&)> step)
{
    std::vector<Task<DeepLinkResult>> started;
    for (Handler* handler : CustomHandlers())
        started.push_back(step(*handler));

    // Tasks are awaited in the order of the handlers, so the results keep that order whichever
    // handler finishes first.
    std::vector<DeepLinkResult> results;
    try {
        for (const auto& task : started)
            results.push_back(co_await task);
    } catch (const std::exception& error) {
        Log::Error("CustomDeeplinkManager {} Exception: {}", stepName, error.what());
        // Answers already gathered are dropped too, so the caller gets either one result from each
        // handler or none.
        results.clear();
    }
    co_return results;
}

} // namespace

void Initialize()
{
    for (Handler* handler : CustomHandlers())
        handler->Initialize();
}

Task<std::vector<DeepLinkResult>> TryHandleLaunchDeepLink()
{
    const QString link = DeepLinks::LaunchUrl();
    if (link.isEmpty())
        co_return {};
    Log::Info("CustomDeepLinkManager TryHandleLaunchDeepLink: " + Handler::Loggable(link));
    co_return co_await AskAll("TryHandleLaunchDeepLink",
                              [link](Handler& handler) { return handler.HandleLaunchDeepLink(link); });
}

Task<std::vector<DeepLinkResult>> TryProcessDeferredDeepLink()
{
    return AskAll("TryProcessDeferredDeepLink", &Handler::TryProcessDeferredDeepLink);
}

} // namespace Quillby::CustomDeepLinkManager
