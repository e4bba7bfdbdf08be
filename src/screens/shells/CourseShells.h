#pragma once

// Bare course screens for a developer to wire a scene into. The debug menu opens them; no learner's screen does.

#include "activities/host/ActivityState.h"
#include "engine/ui/Button.h"

namespace Quillby {

namespace AbcDefines::Resources {
inline constexpr auto ABC_VIEW = "Abc/AbcView";
}

namespace ZELCourseDefines::Resources {
inline constexpr auto ZELCOURSE_VIEW = "ZELCourse/ZELCourseView";
}

class CourseShellView : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quillby::Button* backButton MEMBER backButton REQUIRED)

public:
    Button* BackButton() const { return backButton; }

private:
    Button* backButton = nullptr;
};

using AbcView = CourseShellView;
using ZELCourseView = CourseShellView;

class AbcState : public HierarchyBehaviour {
    Q_OBJECT

public:
    void Initialize();
};

class ZELCourseState : public HierarchyBehaviour {
    Q_OBJECT

public:
    void Initialize();
    /// Plays a game over the shell. Nothing is recorded for the learner.
    ActivityState* CreateActivityState(Template* gameTemplate, std::shared_ptr<ActivityConfig> config);

private:
    void HandleContentClosed(SceneObject* content);

    ZELCourseView* zelCourseView = nullptr;
};

} // namespace Quillby
