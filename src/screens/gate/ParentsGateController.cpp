#include "screens/gate/ParentsGateController.h"

#include "core/localisation/LocalisationDefines.h"
#include "screens/gate/ParentsGateView.h"

namespace Quillby {
namespace {

constexpr int GATE_CHANCES = 2;
constexpr float ACCEPT_DELAY_DURATION = 0.5F;
// Long enough to read that the gate is closing, and why.
constexpr float DENY_DELAY_DURATION = 2.5F;

} // namespace

void ParentsGateController::OpenSelfClosing(SceneObject* parent, QPointer<Behaviour>& slot, const Action& onAccepted)
{
    auto* gate = SceneObjectExtensions::OverwriteChild<ParentsGateController>(parent, slot);
    const auto close = [gate] { DestroyObjectOf(gate); };
    gate->OnAccepted.Subscribe(gate, onAccepted);
    gate->OnAccepted.Subscribe(gate, close);
    gate->OnDenied.Subscribe(gate, close);
}

void ParentsGateController::Initialize()
{
    parentsGateView = CreateChild<ParentsGateView>("Parents/ParentsGateView");
    InputField* input = parentsGateView->BirthYearInputField();
    parentsGateView->Back()->OnClick.Subscribe(this, [this] {
        // Leaving while a closing gate is read ends the same wait, once.
        denyTimer.Stop();
        OnDenied.Raise();
    });
    parentsGateView->ContinueButton()->OnClick.Subscribe(this, [this, input] { ProcessYear(input->Text()); });
    input->OnSubmit.Subscribe(this, &ParentsGateController::ProcessYear);
    chances = GATE_CHANCES;
    acceptTimer = Timer(ACCEPT_DELAY_DURATION);
    denyTimer = Timer(DENY_DELAY_DURATION);
    parentsGateView->Feedback()->SetText({});
    StartGate();
}

void ParentsGateController::StartGate()
{
    parentsGateView->BirthYearInputField()->SetText({});
    parentsGateView->BirthYearInputField()->Select();
    --chances;
}

void ParentsGateController::ProcessYear(const QString& year)
{
    switch (GetValidationState(year)) {
    case ValidationState::Pending: break;
    case ValidationState::Success:
        parentsGateView->GetCanvasGroup()->SetInteractable(false);
        acceptTimer.Start({this, [this] { AcceptedTimerComplete(); }});
        break;
    case ValidationState::Failure:
        Q_EMIT parentsGateView->answerRefused();
        if (chances > 0) {
            parentsGateView->Feedback()->SetText(LocalisationDefines::Get(Keys::ParentsGateView::TryAgain));
            StartGate();
        } else {
            // The last try is told that the gate closes, and then it does.
            parentsGateView->Feedback()->SetText(LocalisationDefines::Get(Keys::ParentsGateView::Closing));
            // Not the whole gate, whose template shows a taken-down lock for that.
            parentsGateView->BirthYearInputField()->SetInteractable(false);
            parentsGateView->ContinueButton()->SetInteractable(false);
            denyTimer.Start({this, [this] { OnDenied.Raise(); }});
        }
        break;
    }
}

ParentsGateController::ValidationState ParentsGateController::GetValidationState(const QString& year) const
{
    if (year.size() != birthYearLength)
        return ValidationState::Pending;
    // Plain digits and the Gregorian calendar, whatever the locale. Anything else reads as the year 0.
    const int age = QDate::currentDate().year() - year.toInt();
    return minAge <= age && age <= maxAge ? ValidationState::Success : ValidationState::Failure;
}

void ParentsGateController::AcceptedTimerComplete()
{
    OnAccepted.Raise();
}

} // namespace Quillby
