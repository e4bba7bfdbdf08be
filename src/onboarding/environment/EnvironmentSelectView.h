/*
 * Gives EnvironmentSelectController access to two buttons that are laid out in QML. They are
 * required properties, so a QML instance has to assign both, and the view itself neither handles
 * clicks nor raises events.
 */
#pragma once

#include "engine/ui/Button.h"
#include "toolkit/hierarchy/HierarchyBehaviour.h"

namespace Quillby {

/// The two buttons of the home-or-school choice.
class EnvironmentSelectView : public HierarchyBehaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quillby::Button* homeEnvironmentButton MEMBER homeEnvironmentButton REQUIRED)
    Q_PROPERTY(Quillby::Button* schoolEnvironmentButton MEMBER schoolEnvironmentButton REQUIRED)

public:
    Button* HomeEnvironmentButton() const { return homeEnvironmentButton; }
    Button* SchoolEnvironmentButton() const { return schoolEnvironmentButton; }

private:
    Button* homeEnvironmentButton = nullptr;
    Button* schoolEnvironmentButton = nullptr;
};

} // namespace Quillby
