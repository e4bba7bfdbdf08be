/*
 * Opens the card from the start: both Initialize and a press on the unlock button end in Open,
 * which hides that button, fires the given trigger and enables the story button.
 */
#include "screens/home/ZELHomeCard.h"

#include "core/analytics/AnalyticsClient.h"
#include "core/startup/Singleton.h"

namespace Quillby {

void ZELHomeCard::Initialize()
{
    unlockButton->SetInteractable(false);
    unlockButton->OnClick.Subscribe(this, &ZELHomeCard::HandleUnlockPressed);
    Object()->SetActive(true);
    Open("Enter");
}

void ZELHomeCard::HandleUnlockPressed()
{
    Open("Unlock");
    Singleton::Get().Analytics().LogEvent(AnalyticsClient::Events::ZELUnlockClicked);
}

void ZELHomeCard::Open(const QString& trigger)
{
    unlockButton->SetActive(false);
    GetAnimator()->SetTrigger(trigger);
    StoryButton()->SetInteractable(true);
}

} // namespace Quillby
