/*
 * Fills the device screen once when it is built, and on the copy button writes the same facts to
 * the clipboard as one text. The view only displays, so going back is raised as `OnBack` for the
 * owner to handle.
 */
#include "parents/help/DeviceInfoController.h"

#include "core/startup/Singleton.h"
#include "engine/base/Format.h"
#include "engine/device/AppFacts.h"
#include "engine/device/Clipboard.h"
#include "engine/device/DeviceFacts.h"
#include "learners/account/AccountManager.h"
#include "parents/ParentsDefines.h"
#include "parents/help/DeviceInfoView.h"

namespace Quillby {

void DeviceInfoController::Initialize()
{
    deviceInfoView = CreateChild<DeviceInfoView>(ParentsDefines::Resources::DEVICE_INFO_VIEW);
    deviceInfoView->BackButton()->OnClick.Subscribe(this, [this] { OnBack.Raise(); });
    deviceInfoView->CopyButton()->OnClick.Subscribe(this, &DeviceInfoController::HandleCopyClicked);
    deviceInfoView->OsText()->SetText(DeviceFacts::OperatingSystem());
    deviceInfoView->DeviceModel()->SetText(DeviceFacts::DeviceModel());
    deviceInfoView->DeviceType()->SetText(DeviceFacts::DeviceTypeName());
    deviceInfoView->AppVersion()->SetText(AppFacts::Version());
    deviceInfoView->UserCode()->SetText(UserCode());
}

// Static, so that the Help tab can put the same code into its support mail without opening this
// screen.
QString DeviceInfoController::UserCode()
{
    const auto& user = Singleton::Get().Account().UserStore().User();
    // The stored user may be null, and then the label and the copied line simply have no code.
    return user ? user->legacyId : QString{};
}

void DeviceInfoController::HandleCopyClicked()
{
    // The facts are asked for again instead of being read from the labels. The arguments follow
    // the order of the placeholders, {0} to {4}, so a new fact needs both.
    Clipboard::SetText(
        Format("Operating System: {0} \nDevice Model: {1} \nDevice Type: {2} \nApp version: {3} \nUser Code: {4}",
               DeviceFacts::OperatingSystem(), DeviceFacts::DeviceModel(), DeviceFacts::DeviceTypeName(),
               AppFacts::Version(), UserCode()));
    // Shown after the text has been handed to the clipboard.
    deviceInfoView->ShowCopied();
}

} // namespace Quillby
