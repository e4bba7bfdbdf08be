#pragma once

#include "engine/ui/Label.h"
#include "parents/progress/LearnerStepView.h"
#include "toolkit/hierarchy/HierarchyBehaviour.h"

namespace Quillby {

/// One course in the progress report: a row of steps and a line about them.
class LearnerProgressCourseView : public HierarchyBehaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quillby::Label* description MEMBER description REQUIRED)
    Q_PROPERTY(Quillby::SceneObject* stepContent MEMBER stepContent REQUIRED)
    Q_PROPERTY(QQmlComponent* stepView MEMBER stepView REQUIRED)

public:
    Label* Description() const { return description; }

    LearnerStepView* CreateStep() const
    {
        return SceneObjectExtensions::CreateChild<LearnerStepView>(stepContent, stepView);
    }

private:
    Label* description = nullptr;
    SceneObject* stepContent = nullptr;
    QQmlComponent* stepView = nullptr;
};

} // namespace Quillby
