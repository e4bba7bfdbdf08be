/*
 * Loads the account settings, starts the engagement SDK with them, and unpacks its JSON id
 * messages into OnNudgelyIDReceived. A message that yields no id raises nothing, so the waiting
 * service runs into its time limit.
 */
#include "core/analytics/engagement/NudgelyBridge.h"

#include "core/config/ConfigAsset.h"
#include "engine/async/Waits.h"
#include "engine/base/Log.h"

#include <QJsonDocument>

namespace Quillby {

void NudgelyConfig::Describe(AssetFields& fields)
{
    // These texts are the JSON keys of the resource "Core/Nudgely".
    fields("accountID", accountID);
    fields("accountToken", accountToken);
    fields("accountRegion", accountRegion);
    fields("enablePersonalization", enablePersonalization);
    fields("disableIDFV", disableIDFV);
    fields("debugLevel", debugLevel);
}

Task<> NudgelyBridge::InitializeAsync()
{
    // Without the resource the account texts are empty, personalization is on and the debug level
    // is 0.
    const auto config = LoadConfigAsset<NudgelyConfig>("Core/Nudgely");
    sdk.OnIDMessage.Subscribe(lifetime, [this](const QByteArray& message) { HandleIDMessage(message); });
    // Network reporting is fixed here and cannot be configured.
    sdk.Initialize({.accountID = config.accountID,
                    .accountToken = config.accountToken,
                    .accountRegion = config.accountRegion,
                    .debugLevel = config.debugLevel,
                    .personalization = config.enablePersonalization,
                    .deviceNetworkInfoReporting = true});
    return WaitForEndOfFrame();
}

void NudgelyBridge::HandleIDMessage(const QByteArray& message) const
{
    // Malformed JSON gives a null document, which fails the isObject test just as an array does.
    // An object whose id is missing, empty or not a text is skipped without an error:
    // {"nudgelyID":"ab12"} raises "ab12", {} raises nothing.
    const QJsonDocument document = QJsonDocument::fromJson(message);
    if (!document.isObject())
        Log::Error("NudgelyBridge: unable to parse the id message");
    else if (const QString id = document[NudgelySdk::ID_MEMBER].toString(); !id.isEmpty())
        OnNudgelyIDReceived.Raise(id);
}

} // namespace Quillby
