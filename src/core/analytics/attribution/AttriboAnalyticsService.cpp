/*
 * Adapts the common analytics interface to the attribution SDK. Starting it loads the project ids,
 * initializes the behaviour with the user record, and then follows changes of the engagement id.
 * Profile changes and events that pass the filter go to the same SDK object, which the behaviour
 * owns.
 */
#include "core/analytics/attribution/AttriboAnalyticsService.h"

#include "core/analytics/AnalyticsClient.h"
#include "core/config/ConfigAsset.h"
#include "engine/async/Waits.h"
#include "engine/base/Log.h"

namespace Quillby {

using Events = AnalyticsClient::Events;

void AttriboProjectIDs::Describe(AssetFields& fields)
{
    // The texts are the keys in the JSON resource, so they must change together with it.
    fields("attriboKey", attriboKey);
    fields("iOSAppID", iOSAppID);
    fields("androidAppID", androidAppID);
}

// Of the names in Events, this list leaves EarnedReward, AddAnotherChild and ReviewUs to be sent.
// An event added there is sent as well unless it is listed here.
AttriboAnalyticsService::AttriboAnalyticsService()
    : AnalyticsService("AttriboAnalyticsService",
                       {Events::AppLaunch, Events::ShowNudgelyWelcome, Events::VisitedGameRoom, Events::VisitedLibrary,
                        Events::VisitedMusicRoom, Events::VisitedRewards, Events::RegisteredAccount,
                        Events::LessonCompleted, Events::StepCompleted, Events::ClickedNo, Events::ZELUnlockClicked,
                        Events::CourseCompleted, Events::FirstZELLesson, Events::LastZELLesson,
                        Events::OpenedBridgelet})
{
}

// Not a coroutine: the work is done during the call, and the returned task only waits for the end
// of the frame.
Task<> AttriboAnalyticsService::StartAsync()
{
    const auto ids = LoadConfigAsset<AttriboProjectIDs>("Core/AttriboProjectIDs");
    // Also the case when the resource is absent, as the ids then stay empty. The start goes on
    // after the error.
    if (ids.androidAppID.isEmpty())
        Log::Error("AttriboAnalyticsService Error: appID not set!");

    // Initialize applies an id that is already known; the subscription below covers one that
    // arrives afterwards.
    behaviour.Initialize({.devKey = ids.attriboKey, .appID = ids.androidAppID, .getConversionData = true}, *userData);
    userData->OnNudgelyIDChanged.Subscribe(lifetime,
                                           [this](const QString& id) { behaviour.Sdk().SetCustomerUserId(id); });
    return WaitForEndOfFrame();
}

void AttriboAnalyticsService::HandleUserPropertiesChanged(AnalyticsDefines::UserDataEventType type)
{
    using enum AnalyticsDefines::UserDataEventType;
    // Both kinds send the whole profile, not only the value that changed.
    if (type == UserSet || type == UserUpdated)
        behaviour.Sdk().SetAdditionalData(userData->ProfileProperties());
}

void AttriboAnalyticsService::HandleLogEvent(const QString& eventName, const QVariantMap& parameters)
{
    // The SDK takes only texts: a number 7 becomes "7" and true becomes "true", while a value with
    // no text form, such as a map, becomes empty.
    QMap<QString, QString> texts;
    for (const auto [key, value] : parameters.asKeyValueRange()) {
        if (!key.isEmpty())
            texts.insert(key, value.toString());
    }
    behaviour.Sdk().SendEvent(eventName, texts);
}

} // namespace Quillby
