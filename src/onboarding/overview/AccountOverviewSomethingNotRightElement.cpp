/*
 * Puts the support mail and the support call behind the grown-up gate. A click opens the gate in
 * subState, and only its success callback opens the address and then raises the matching event.
 */
#include "onboarding/overview/AccountOverviewSomethingNotRightElement.h"

#include "core/config/ApplicationURLDefines.h"
#include "core/router/Router.h"
#include "core/startup/Singleton.h"
#include "engine/device/UrlOpener.h"
#include "learners/account/AccountManager.h"
#include "screens/gate/ParentsGateController.h"

namespace Quillby {

void AccountOverviewSomethingNotRightElement::Awake()
{
    emailButton->OnClick.Subscribe(
        this, [this] { ParentsGateController::OpenSelfClosing(Object(), subState, [this] { Email(); }); });
    callButton->OnClick.Subscribe(
        this, [this] { ParentsGateController::OpenSelfClosing(Object(), subState, [this] { Call(); }); });
}

void AccountOverviewSomethingNotRightElement::Email()
{
    // There may be no stored user, and the device report then carries an empty id, so the mail can
    // still be opened.
    const auto user = Singleton::Get().Account().UserStore().User();
    UrlOpener::Open(Singleton::Get().Router().UrlConfig().SupportEmailUrl() +
                    ApplicationURLDefines::DeviceReport(user ? user->legacyId : QString{}));
    OnEmail.Raise();
}

void AccountOverviewSomethingNotRightElement::Call()
{
    // The event follows the request to open the number and says nothing about whether a call took
    // place.
    UrlOpener::Open(Singleton::Get().Router().UrlConfig().TelUrl());
    OnCall.Raise();
}

} // namespace Quillby
