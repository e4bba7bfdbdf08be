/*
 * Keeps a running answer to whether the backend responds, and turns failed requests into dialogs.
 * A check ends in EndCheck, which stores the answer and sets the timer for the next one, so the
 * checks go on by themselves once InitializeAsync has started the first. The dialogs open under
 * the root given there, so that call comes first. Callers of the lost-connection dialog gather in
 * one list, which its buttons empty. The server-error dialogs choose their text by the reply's
 * status, its first error and the school flag.
 */
#include "core/connectivity/NetworkManager.h"

#include "core/CoreDefines.h"
#include "core/config/ApplicationURLDefines.h"
#include "core/loading/OverlayGuard.h"
#include "core/localisation/LocalisationDefines.h"
#include "core/modal/ModalController.h"
#include "core/router/Router.h"
#include "core/startup/AlreadyInitializedException.h"
#include "core/startup/Singleton.h"
#include "core/web/HttpRequestExtensions.h"
#include "core/web/HttpResponseExtensions.h"
#include "core/web/WebDefines.h"
#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "engine/device/DeviceFacts.h"
#include "engine/device/DeviceScreen.h"
#include "engine/device/UrlOpener.h"
#include "engine/ui/Label.h"
#include "toolkit/http/Http.h"

namespace Quillby {
namespace {

using LocalisationDefines::Get;

void OpenBehindGate(const QString& url)
{
    if (Router& router = Singleton::Get().Router(); router.IsInitialized())
        router.OpenParentalGate([url] { UrlOpener::Open(url); });
}

} // namespace

void NetworkManager::InitializeAsync(SceneObject* rootObject)
{
    // The flag is set before anything else, so a second call throws and leaves the root and the
    // running checks as they were.
    if (std::exchange(isInitialized, true))
        throw AlreadyInitializedException("NetworkManager");
    root = rootObject;
    // The task is not awaited: the caller goes on before the first ping is answered, and until
    // then isOnline is false.
    Start();
}

Task<> NetworkManager::Start()
{
    co_await Ping();
    Log::Info(isOnline ? "Network is online" : "Network is offline");
}

Task<bool> NetworkManager::IsOffline()
{
    // The guard lives as long as the coroutine, so the blocker stays up across the await and goes
    // when the answer is ready.
    const OverlayGuard overlay{CoreDefines::Resources::INPUT_BLOCK_VIEW};
    co_return !co_await IsOnlineNow();
}

Task<bool> NetworkManager::IsOnlineNow()
{
    // Stops the periodic check while this one runs. EndCheck sets the timer again on both
    // branches, and without that the periodic checks would end here.
    pingTimer.Stop();
    if (DeviceFacts::CanReach(WebDefines::Ping()))
        co_await Ping();
    else
        EndCheck(false);
    co_return isOnline;
}

Task<> NetworkManager::Ping()
{
    const HttpResponse response = co_await HttpRequestExtensions::SendAsync(Http::Get(WebDefines::Ping()));
    EndCheck(response.isSuccessful);
}

void NetworkManager::EndCheck(bool foundBackend)
{
    isOnline = foundBackend;
    // Two checks can overlap, for example a caller's and the very first ping. The one that ends
    // last replaces the timer of the other, so that only one chain of checks goes on.
    pingTimer.Stop();
    pingTimer = Timer::SetTimeout(isOnline ? ONLINE_PING_INTERVAL_DURATION : OFFLINE_PING_INTERVAL_DURATION,
                                  {Owner::App(), [this] { IsOnlineNow(); }});
}

void NetworkManager::DisplayLostConnectionModal(Callback<> onConfirm, Callback<> onTryAgain, Callback<> onSuccess)
{
    if (!lostConnectionModal || lostConnectionModal->Object()->IsBeingDestroyed()) {
        // Callers left over from a dialog that closed without an answer must not be run by the
        // buttons of the new one.
        lostConnectionCallers.clear();
        ShowLostConnectionModal();
    }
    // The retry path calls this without callbacks just to have a dialog open, and that adds no
    // entry.
    if (onConfirm || onTryAgain || onSuccess)
        lostConnectionCallers.push_back({std::move(onConfirm), std::move(onTryAgain), std::move(onSuccess)});
}

void NetworkManager::ShowLostConnectionModal()
{
    using Text = Keys::NoConnectionModal;
    DisplayModal({
        .title = Get(Text::Title),
        .body = Get(Text::Body),
        .image = Resources::LoadSprite(CoreDefines::Images::SNAIL_SLOW),
        .buttons = {{Get(Text::Confirm), CoreDefines::Colors::Purple, [this] { HandleLostConnectionConfirmed(); },
                     true},
                    {Get(Text::Retry), CoreDefines::Colors::Teal, [this] { HandleLostConnectionRetried(); }}},
        .hasTitle = false,
        .hasImage = true,
        .isPortrait = DeviceScreen::IsPortrait(),
    });
    // Kept apart from modalController, which moves on to whichever dialog is opened next, so that
    // a later failure can still tell whether this one is open.
    lostConnectionModal = modalController;
}

void NetworkManager::HandleLostConnectionConfirmed()
{
    // The list is emptied before the callbacks run, because a callback may report a new failure
    // and so add to the list during the loop.
    for (const LostConnectionCaller& caller : std::exchange(lostConnectionCallers, {}))
        caller.onConfirm();
}

void NetworkManager::HandleLostConnectionRetried()
{
    const auto callers = std::exchange(lostConnectionCallers, {});
    for (const LostConnectionCaller& caller : callers)
        caller.onTryAgain();

    // No new ping is made here: this reads the last finished check, after every onTryAgain has
    // been called.
    if (isOnline) {
        for (const LostConnectionCaller& caller : callers)
            caller.onSuccess();
    } else {
        // The dialog must be open before the callers are put back, since opening a new one clears
        // the list.
        DisplayLostConnectionModal();
        // The earlier callers go in front of those that joined during the retry, so the next
        // answer reaches them in the order they came.
        lostConnectionCallers.insert(lostConnectionCallers.begin(), callers.begin(), callers.end());
    }
}

void NetworkManager::DisplayServerErrorModal(const HttpResponse& response, Callback<> onConfirm)
{
    using Text = Keys::ServerErrorModal;
    DisplayModal(Get(Text::Title), ServerErrorBody(response), Get(Text::Confirm), std::move(onConfirm));
}

QString NetworkManager::ServerErrorBody(const HttpResponse& response) const
{
    const QString format = Get(Keys::ServerErrorModal::Body);
    // A successful reply comes here only when it could not be read.
    if (response.isSuccessful)
        return Format(format, "unknown");
    // A reply without text has no error to look up, so the body shows the status: an empty 404
    // gives the format filled with 404.
    if (response.text.value_or(QString()).isEmpty())
        return Format(format, response.statusCode);

    QString message;
    if (response.statusCode == 500) {
        const QString error = response.error.value_or(QString());
        Log::Error("Error: " + error);
        // The text comes raw from the server and is escaped so that the label does not read it as
        // markup. It then stands as the whole body, outside the format.
        message = Label::Escape(error);
    } else if (const std::optional<Error> error = HttpResponseExtensions::FirstError(response)) {
        message = GetErrorMessageBody(*error);
    } else {
        return Format(format, "unknown");
    }
    // Some refusals, such as that of an expired session, have no text of their own.
    return message.isEmpty() ? Format(format, response.statusCode) : message;
}

QString NetworkManager::GetErrorMessageBody(const Error& error) const
{
    // The key is the attribute followed by the code, with underscores removed: "first_name" and
    // "_too_long" give "firstnametoolong". The comparison below is case-sensitive.
    const std::string name =
        QString(GetErrorMessageAttribute(error.source.pointer) + error.code).remove('_').toStdString();
    if (name.empty())
        return {};

    const std::string_view group = isSchoolLogin ? "SchoolServerErrorMessages" : "ServerErrorMessages";
    const Keys::Entry* best = nullptr;
    for (const Keys::Entry& entry : Keys::All()) {
        // An exact match replaces a partial one found earlier, while a partial match counts only
        // as long as nothing has been found. The order of the entries therefore decides only
        // between partial matches.
        const bool isFirstPartialMatch = !best && entry.member.find(name) != std::string_view::npos;
        if (entry.group == group && (entry.member == name || isFirstPartialMatch))
            best = &entry;
    }
    return best ? Get(best->key) : QString();
}

QString NetworkManager::GetErrorMessageAttribute(const QString& pointer)
{
    // The longest attribute wins because one may be part of another: if "name" and "first_name"
    // are both listed, a pointer holding "first_name" gives the latter. Without a match the result
    // is empty, and the code alone forms the key.
    QString longest;
    for (const QString attribute : WebDefines::ErroMessages::ErroMessageAttributes) {
        if (pointer.contains(attribute) && attribute.size() > longest.size())
            longest = attribute;
    }
    return longest;
}

void NetworkManager::DisplayNetworkErrorModal(const HttpResponse& response, Callback<> onConfirm)
{
    // This must come first: opening the new dialog overwrites modalController, after which the old
    // one could no longer be closed from here.
    DestroyModal();
    DisplayServerErrorModal(response, std::move(onConfirm));
}

void NetworkManager::DisplaySessionErrorModal(Callback<> onConfirm)
{
    using Text = Keys::LoggedOutErrorModal;
    DisplayModal(Get(Text::Title), Get(Text::Body), Get(Text::Confirm), std::move(onConfirm));
}

void NetworkManager::DisplayModal(const QString& title, const QString& body, const QString& button,
                                  Callback<> onConfirm)
{
    DisplayModal({
        .title = title,
        .body = body,
        .bodyLink = WebDefines::TextLinkIDs::CONTACT_US_ID,
        .bodyAction = [this] { HandleContactUsParentGate(); },
        .buttons = {{button, CoreDefines::Colors::Purple, [onConfirm = std::move(onConfirm)] { onConfirm(); }, true}},
        .hasBodyLink = true,
        .isPortrait = DeviceScreen::IsPortrait(),
    });
}

void NetworkManager::DisplayModal(ModalArgs args)
{
    modalController = ModalController::OpenSelfClosing(root, std::move(args));
}

void NetworkManager::DestroyModal()
{
    DestroyObjectOf(modalController);
}

void NetworkManager::HandleContactUsParentGate() const
{
    const AppUrlConfig& links = Singleton::Get().Router().UrlConfig();
    const QString address =
        isSchoolLogin ? WebDefines::Hyperlinks::SCHOOL_CONTACT_US_EMAIL : WebDefines::Hyperlinks::CONTACT_US_EMAIL;
    OpenBehindGate(links.emailPrefix + address + links.OnboardingSupportEmailUrl() +
                   ApplicationURLDefines::DeviceReport());
}

void NetworkManager::HandleSupportRequestParentGate() const
{
    OpenBehindGate(WebDefines::Hyperlinks::SUPPORT_REQUEST_URL);
}

} // namespace Quillby
