#pragma once

#include "engine/ui/Button.h"

namespace Quillby {

/// A page of the debug menu. It gets a tab when it has a button text, and must then have a back button.
class AbstractDebugMenuTabPage : public Behaviour {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString buttonText MEMBER buttonText)
    Q_PROPERTY(Quillby::Button* backButton MEMBER backButton REQUIRED)

public:
    QString ButtonText() const { return buttonText; }
    bool HasButton() const { return !buttonText.isEmpty(); }
    Button* BackButton() const { return backButton; }
    Button* TabButton() const { return tabButton; }
    void SetTabButton(Button* button) { tabButton = button; }

private:
    QString buttonText;
    Button* backButton = nullptr;
    QPointer<Button> tabButton;
};

} // namespace Quillby
