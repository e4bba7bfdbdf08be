#pragma once

#include "engine/async/Task.h"
#include "toolkit/hierarchy/HierarchyBehaviour.h"

namespace Quillby {

class BootstrapController;

/// Starts the services behind the start-up bar and opens the first screen. Its object is the root of everything that
/// the Router shows.
class Main : public HierarchyBehaviour {
    Q_OBJECT

protected:
    void Start() override;

private:
    Task<> Initialize();
    Task<> ReleaseStartUpArt(QPointer<BootstrapController> bar);
    Task<> LaunchStateFlow();
    Task<> UpdateCoursePreference();
};

} // namespace Quillby
