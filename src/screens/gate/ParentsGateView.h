/*
 * Gives access to the parts of the parents' gate screen, which a QML template supplies through
 * required properties. It decides nothing itself: ParentsGateController reads the year, writes the
 * feedback, disables the controls and emits answerRefused from outside.
 */
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"

namespace Quillby {

class ParentsGateView : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quillby::CanvasGroup* canvasGroup MEMBER canvasGroup REQUIRED)
    Q_PROPERTY(Quillby::InputField* birthYearInputField MEMBER birthYearInputField REQUIRED)
    Q_PROPERTY(Quillby::Button* backButton MEMBER backButton REQUIRED)
    Q_PROPERTY(Quillby::Button* continueButton MEMBER continueButton REQUIRED)
    Q_PROPERTY(Quillby::Label* feedback MEMBER feedback REQUIRED)

public:
    // Made uninteractable as a whole only after a right answer; the last wrong one disables just
    // the field and the continue button.
    CanvasGroup* GetCanvasGroup() const { return canvasGroup; }
    InputField* BirthYearInputField() const { return birthYearInputField; }
    Button* Back() const { return backButton; }
    Button* ContinueButton() const { return continueButton; }
    /// Says what became of a wrong answer.
    Label* Feedback() const { return feedback; }

Q_SIGNALS:
    /// A wrong answer is about to be cleared for another try.
    void answerRefused();

private:
    // Null until the template has set the properties, so not yet usable during construction.
    CanvasGroup* canvasGroup = nullptr;
    InputField* birthYearInputField = nullptr;
    Button* backButton = nullptr;
    Button* continueButton = nullptr;
    Label* feedback = nullptr;
};

} // namespace Quillby
