/*
 * Shows one of two sub-pages at a time, starting with the build's, and disables the button of the
 * page on view so that only the other can be chosen.
 */
#include "toolkit/debugmenu/info/InformationPage.h"

namespace Quillby {

void InformationPage::Awake()
{
    buildInfoButton->OnClick.Subscribe(this, [this] { ShowBuildInfo(true); });
    deviceInfoButton->OnClick.Subscribe(this, [this] { ShowBuildInfo(false); });
    ShowBuildInfo(true);
}

void InformationPage::ShowBuildInfo(bool shown)
{
    buildInfoPage->Object()->SetActive(shown);
    deviceInfoPage->Object()->SetActive(!shown);
    buildInfoButton->SetInteractable(!shown);
    deviceInfoButton->SetInteractable(shown);
}

} // namespace Quillby
