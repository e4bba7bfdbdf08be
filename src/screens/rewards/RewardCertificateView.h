#pragma once

// The panel with which a map hands over the certificate for its course.

#include "engine/ui/Button.h"

namespace Quillby {

class RewardCertificateView : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quillby::Button* continueButton MEMBER continueButton REQUIRED)
    Q_PROPERTY(Quillby::SceneObject* certificate MEMBER certificate REQUIRED)

public:
    Button* ContinueButton() const { return continueButton; }
    SceneObject* Certificate() const { return certificate; }

private:
    Button* continueButton = nullptr;
    SceneObject* certificate = nullptr;
};

} // namespace Quillby
