#pragma once

#include "core/deeplink/DeepLinkResult.h"
#include "engine/async/Event.h"
#include "engine/async/Task.h"

namespace Quillby {

/// The base of a handler for one kind of link. Once initialised, it also gets the links that arrive while the app runs.
class CustomBaseDeepLinkHandler {
public:
    /// Raised for each link that arrives while the app runs.
    Event<DeepLinkResult> OnHandleDeepLink;

    CustomBaseDeepLinkHandler() = default;
    Q_DISABLE_COPY_MOVE(CustomBaseDeepLinkHandler)
    virtual ~CustomBaseDeepLinkHandler() = default;

    virtual void Initialize();
    virtual bool IsMatch(const QString& url) const = 0;
    virtual Task<DeepLinkResult> HandleDeepLink(QString url) = 0;
    Task<DeepLinkResult> HandleLaunchDeepLink(QString url) { return HandleDeepLink(std::move(url)); }
    virtual Task<DeepLinkResult> TryProcessDeferredDeepLink();

    /// As much of a link as may be logged: a session token follows its first "&".
    static QString Loggable(const QString& url) { return url.section('&', 0, 0); }

protected:
    /// Whether the link holds the app's scheme followed by `suffix`, anywhere. False before Initialize.
    bool Contains(const QString& url, const QString& suffix) const;
    QString Without(QString url, const QString& suffix) const { return url.remove(baseUrlScheme + suffix); }

    Lifetime lifetime;

private:
    Task<> HandleActivated(QString url);

    QString baseUrlScheme;
};

} // namespace Quillby
