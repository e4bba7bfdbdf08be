#pragma once

#include "engine/ui/Button.h"
#include "toolkit/hierarchy/HierarchyBehaviour.h"

namespace Quillby {

/// A page of news about the app.
class WhatsNewView : public HierarchyBehaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quillby::Button* continueButton MEMBER continueButton REQUIRED)

public:
    Button* ContinueButton() const { return continueButton; }

private:
    Button* continueButton = nullptr;
};

} // namespace Quillby
