/*
 * Connects the Help tab's buttons and text links to their actions, and picks the addresses and
 * contact options for a family or a school. Links that leave the app are built with `GatedLink`
 * and pass the grown-up gate; the device screen stays inside the app and opens directly. Actions
 * that are reachable from two places are built once and shared, so both behave the same.
 */
#include "parents/help/ParentsDashboardHelpController.h"

#include "core/config/ApplicationURLDefines.h"
#include "core/router/Router.h"
#include "core/startup/Singleton.h"
#include "learners/account/AccountManager.h"
#include "parents/ParentsDefines.h"
#include "parents/help/DeviceInfoController.h"
#include "parents/help/ParentsDashboardHelpView.h"

namespace Quillby {

void ParentsDashboardHelpController::Initialize()
{
    using namespace ParentsDefines::TextLinkIDs;
    const auto* view = CreateChild<ParentsDashboardHelpView>(ParentsDefines::Resources::ParentsDashboardHelpView());
    const AppUrlConfig& links = Singleton::Get().Router().UrlConfig();
    const bool isSchoolUser = Singleton::Get().Account().IsSchoolUser();

    const Action openFaq = GatedLink(isSchoolUser ? links.faqsSchoolUrl : links.faqsUrl);
    // The brackets matter: + binds tighter than ?:, so without them only the family's address
    // would get the device report. The report is put together now, with the user code as it is
    // when the tab opens.
    const Action writeToSupport = GatedLink((isSchoolUser ? links.SupportEmailSchoolUrl() : links.SupportEmailUrl()) +
                                            ApplicationURLDefines::DeviceReport(DeviceInfoController::UserCode()));
    const Action showDeviceInfo = [this] { HandleDeviceInfo(); };
    view->FaqButton()->OnClick.Subscribe(this, openFaq);
    view->DeviceButton()->OnClick.Subscribe(this, showDeviceInfo);
    view->EmailButton()->OnClick.Subscribe(this, writeToSupport);
    // Both buttons write to the address chosen above, as only one of them is offered to a given
    // user.
    view->ContactUsSchoolButton()->OnClick.Subscribe(this, writeToSupport);
    view->ChatButton()->OnClick.Subscribe(this, GatedLink(links.chatUrl));
    view->PhoneButton()->OnClick.Subscribe(this, GatedLink(links.TelUrl()));
    // The links inside the text are told apart by their IDs and do the same as the buttons.
    view->DescriptionTextLinkHandler()->AddLinkAction(FAQ_ID, openFaq);
    view->DescriptionTextLinkHandler()->AddLinkAction(DEVICE_SPECS_ID, showDeviceInfo);
    view->TermsAndPrivacyTextLinkHandler()->AddLinkAction(TERMS_ID, GatedLink(links.termsUrl));
    view->TermsAndPrivacyTextLinkHandler()->AddLinkAction(PRIVACY_POLICY_ID, GatedLink(links.privacyPolicyUrl));

    // The school's button and the family's group exclude each other, so exactly one of the two is
    // switched on.
    view->ContactUsSchoolButton()->SetActive(isSchoolUser);
    view->ContactUsButtonsHolder()->SetActive(!isSchoolUser);
    view->ContactUsTitleHolder()->SetActive(!isSchoolUser);
    // The readable form of the number, while the button dials `TelUrl`.
    view->PhoneDisplayText()->SetText(links.telNumberDisplayFormat);
}

void ParentsDashboardHelpController::HandleDeviceInfo()
{
    // Created as a plain child and not stored in `subState`, which is left to the gate.
    auto* deviceInfo = CreateChild<DeviceInfoController>();
    // The screen is its own receiver, and its back button destroys it, which uncovers the tab
    // again.
    deviceInfo->OnBack.Subscribe(deviceInfo, [deviceInfo] { DestroyObjectOf(deviceInfo); });
}

} // namespace Quillby
