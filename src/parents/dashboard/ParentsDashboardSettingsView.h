#pragma once

#include "toolkit/hierarchy/HierarchyBehaviour.h"
#include "widgets/ToggleButton.h"

namespace Quillby {

/// The Settings tab. Its switch is on while the music plays.
class ParentsDashboardSettingsView : public HierarchyBehaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quillby::ToggleButton* muteToggle MEMBER muteToggle REQUIRED)

public:
    ToggleButton* MuteToggle() const { return muteToggle; }

private:
    ToggleButton* muteToggle = nullptr;
};

} // namespace Quillby
