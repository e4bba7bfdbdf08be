#pragma once

#include "activities/framework/AbstractActivity.h"

namespace Quillby {

/// Starts one game in a development scene, without the host or the rest of the start-up.
class InitializeActivityComponent : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    /// Without it, the first game in the scene.
    Q_PROPERTY(Quillby::AbstractActivity* abstractActivity MEMBER abstractActivity)
    /// The JSON file of an activity's configuration, or of a review's.
    Q_PROPERTY(QUrl config MEMBER configFile)
    Q_PROPERTY(QUrl reviewConfig MEMBER reviewConfigFile)
    Q_PROPERTY(Quillby::SceneObject* fakeHelpButton MEMBER fakeHelpButton)

public:
    /// In place of the file, before the component starts.
    void SetConfig(std::shared_ptr<ActivityConfig> value) { config = std::move(value); }

protected:
    void Start() override { Run(); }

private:
    Task<> Run();

    QPointer<AbstractActivity> abstractActivity;
    QUrl configFile;
    QUrl reviewConfigFile;
    std::shared_ptr<ActivityConfig> config;
    SceneObject* fakeHelpButton = nullptr;
};

} // namespace Quillby
