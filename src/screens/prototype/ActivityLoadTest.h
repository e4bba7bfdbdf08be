#pragma once

#include "activities/host/InitializeActivityComponent.h"
#include "engine/assets/BundleHandle.h"
#include "toolkit/hierarchy/HierarchyBehaviour.h"

namespace Quillby {

/// Loads a word game of the reading course, says how long that took, and hands it to the development harness.
class ActivityLoadTest : public HierarchyBehaviour {
    Q_OBJECT
    QML_ELEMENT
    /// Disabled until the game stands.
    Q_PROPERTY(Quillby::InitializeActivityComponent* harness MEMBER harness REQUIRED)

protected:
    void Start() override { Load(); }

private:
    Task<> Load();

    InitializeActivityComponent* harness = nullptr;
    BundleHandle gameBundle;
    std::shared_ptr<Template> gameTemplate;
};

} // namespace Quillby
