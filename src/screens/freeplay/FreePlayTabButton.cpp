/*
 * Fills one tab's contents and switches its look, its title text and their visibility. Activation
 * and deactivation must alternate, because the first saves the colours that the second puts back.
 */
#include "screens/freeplay/FreePlayTabButton.h"

#include "screens/freeplay/FreePlayDefines.h"

namespace Quillby {

void FreePlayTabButton::PopulateTab(std::vector<std::shared_ptr<CourseDefinition>> courses,
                                    std::shared_ptr<Profile> profile)
{
    tabContentsContainer->PopulateView({std::move(courses), TabType(), std::move(profile)});
}

void FreePlayTabButton::ActivateTab()
{
    // Read before the active colours go on; a repeated activation would save those as the inactive
    // ones.
    backgroundInactiveColor = background->Color();
    textInactiveColor = tabText->Color();
    background->SetColor(FreePlayDefines::Colors::BACKGROUND_ACTIVE_COLOR);
    tabText->SetColor(FreePlayDefines::Colors::TEXT_ACTIVE_COLOR);
    viewTitle->SetText(tabText->Text());
    tabContentsContainer->Object()->SetActive(true);
}

void FreePlayTabButton::DeactivateTab()
{
    background->SetColor(backgroundInactiveColor);
    tabText->SetColor(textInactiveColor);
    tabContentsContainer->Object()->SetActive(false);
}

} // namespace Quillby
