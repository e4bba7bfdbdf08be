/*
 * Adapts the common analytics interface to the engagement SDK and obtains the device's id during
 * the start. The id travels from the SDK through the bridge to HandleNudgelyIDReceived, and from
 * there into the user record, whose change event informs the attribution service. The start waits
 * for that id, but only for a limited time.
 */
#include "core/analytics/engagement/NudgelyAnalyticsService.h"

#include "core/analytics/AnalyticsClient.h"
#include "engine/async/FrameLoop.h"
#include "engine/async/Waits.h"
#include "engine/device/Preferences.h"

namespace Quillby {
namespace {

// Marks that no id has arrived yet; the wait in RequestNudgelyIDAsync ends when nudgelyID differs
// from it.
constexpr auto NUDGELY_ID_NOT_SET = "NUDGELY_ID_NOT_SET";
constexpr double ID_TIMEOUT_SECONDS = 60;

} // namespace

NudgelyAnalyticsService::NudgelyAnalyticsService()
    : AnalyticsService("NudgelyAnalyticsService", {AnalyticsClient::Events::AppLaunch}), nudgelyID(NUDGELY_ID_NOT_SET)
{
}

Task<> NudgelyAnalyticsService::StartAsync()
{
    // Subscribed before the request, because the SDK answers within the RequestID call.
    bridge.OnNudgelyIDReceived.Subscribe(lifetime, [this](const QString& id) { HandleNudgelyIDReceived(id); });
    co_await bridge.InitializeAsync();
    co_await RequestNudgelyIDAsync();

    // The event goes out before the preference is set, so an exit between the two repeats the
    // welcome instead of losing it.
    if (Preferences::GetInt(AnalyticsDefines::FIRST_LAUNCH_PLAYER_PREF) == 0) {
        // Calls this service's own LogEvent, so the attribution service does not receive it.
        LogEvent(AnalyticsClient::Events::ShowNudgelyWelcome, {});
        Preferences::SetInt(AnalyticsDefines::FIRST_LAUNCH_PLAYER_PREF, 1);
    }
}

Task<> NudgelyAnalyticsService::RequestNudgelyIDAsync()
{
    bridge.Sdk().RequestID();
    const double deadline = Time::UnscaledNow() + ID_TIMEOUT_SECONDS;
    // Running out of time is not a failure: asked at 12 s, the wait ends at 72 s and the start
    // continues without an id. The deadline is captured by value because this function returns
    // before the wait is over.
    return WaitUntil(lifetime,
                     [this, deadline] { return nudgelyID != NUDGELY_ID_NOT_SET || Time::UnscaledNow() >= deadline; });
}

void NudgelyAnalyticsService::HandleNudgelyIDReceived(const QString& newID)
{
    // A repeated id stops here, as does the marker itself, which would otherwise count as a real
    // id.
    if (newID == NUDGELY_ID_NOT_SET || newID == nudgelyID)
        return;
    nudgelyID = newID;
    userData->SetNudgelyID(newID);
}

void NudgelyAnalyticsService::HandleUserPropertiesChanged(AnalyticsDefines::UserDataEventType type)
{
    // A new identity is a login; a change of e-mail alone arrives as UserUpdated and only
    // refreshes the profile.
    if (type == AnalyticsDefines::UserDataEventType::UserSet)
        bridge.Sdk().OnUserLogin(userData->ProfileProperties());
    else if (type == AnalyticsDefines::UserDataEventType::UserUpdated)
        bridge.Sdk().ProfilePush(userData->ProfileProperties());
}

void NudgelyAnalyticsService::HandleLogEvent(const QString& eventName, const QVariantMap& parameters)
{
    bridge.Sdk().RecordEvent(eventName, parameters);
}

} // namespace Quillby
