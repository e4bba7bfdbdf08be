#pragma once

#include "engine/ui/Toggle.h"
#include "toolkit/hierarchy/HierarchyBehaviour.h"

namespace Quillby {

/// Asks a grown-up to agree to the saving of a child's progress.
class ConsentView : public HierarchyBehaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quillby::Toggle* acknowledgementToggle MEMBER acknowledgementToggle REQUIRED)
    Q_PROPERTY(Quillby::Button* confirmButton MEMBER confirmButton REQUIRED)

public:
    Toggle* AcknowledgmentToggle() const { return acknowledgementToggle; }
    Button* ConfirmButton() const { return confirmButton; }

private:
    Toggle* acknowledgementToggle = nullptr;
    Button* confirmButton = nullptr;
};

} // namespace Quillby
