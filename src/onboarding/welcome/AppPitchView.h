#pragma once

#include "engine/ui/Button.h"
#include "toolkit/hierarchy/HierarchyBehaviour.h"

namespace Quillby {

/// The welcome carousel's closing invitation. The carousel's controller reaches its buttons through WelcomeView.
class AppPitchView : public HierarchyBehaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quillby::Button* tryButton MEMBER tryButton REQUIRED)
    Q_PROPERTY(Quillby::Button* loginButton MEMBER loginButton REQUIRED)

public:
    Button* TryButton() const { return tryButton; }
    Button* LoginButton() const { return loginButton; }

private:
    Button* tryButton = nullptr;
    Button* loginButton = nullptr;
};

} // namespace Quillby
