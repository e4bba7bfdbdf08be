#pragma once

#include "toolkit/hierarchy/HierarchyBehaviour.h"

namespace Quillby {

class ParentsDashboardSettingsView;

/// The Settings tab: the switch for the games' music. Without a stored user there is nothing to switch.
class ParentsDashboardSettingsController : public HierarchyBehaviour {
    Q_OBJECT

public:
    void Initialize();

private:
    void ToggleBackgroundAudio();
    void SetBackgroundAudioToggle(bool isMuted);

    ParentsDashboardSettingsView* view = nullptr;
};

} // namespace Quillby
