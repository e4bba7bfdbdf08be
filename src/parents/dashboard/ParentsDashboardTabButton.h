#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "toolkit/hierarchy/HierarchyBehaviour.h"

namespace Quillby {

/// One tab of the dashboard's row. It is highlighted while it is the active tab, and while the pointer is over it.
class ParentsDashboardTabButton : public HierarchyBehaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quillby::Button* button MEMBER button REQUIRED)
    Q_PROPERTY(Quillby::Label* text MEMBER text REQUIRED)
    Q_PROPERTY(QColor color MEMBER color REQUIRED)
    Q_PROPERTY(Quillby::Graphic* underline MEMBER underline REQUIRED)

public:
    Button* GetButton() const { return button; }

    void SetTabActive(bool isActive);
    /// The active tab stays highlighted whatever is asked.
    void SetHighlight(bool isEnabled);

protected:
    void Awake() override;

private:
    Button* button = nullptr;
    Label* text = nullptr;
    QColor color;
    Graphic* underline = nullptr;
    QColor defaultColor;
    bool isTabActive = false;
};

} // namespace Quillby
