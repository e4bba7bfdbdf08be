/*
 * Shows a unit's number and colours its graphic by whether the unit is learned, with both colours
 * supplied by the template.
 */
#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "toolkit/hierarchy/HierarchyBehaviour.h"

namespace Quillby {

/// One numbered step of a course in the progress report.
class LearnerStepView : public HierarchyBehaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quillby::Label* number MEMBER number REQUIRED)
    Q_PROPERTY(Quillby::Graphic* image MEMBER image REQUIRED)
    Q_PROPERTY(QColor stepColor MEMBER stepColor REQUIRED)
    Q_PROPERTY(QColor learnedStepColor MEMBER learnedStepColor REQUIRED)

public:
    Label* Number() const { return number; }

    // Can be const because it recolours the graphic pointed to and leaves the members alone.
    // Passing false sets the plain colour again.
    void SetComplete(bool isComplete) const { image->SetColor(isComplete ? learnedStepColor : stepColor); }

private:
    Label* number = nullptr;
    Graphic* image = nullptr;
    QColor stepColor;
    QColor learnedStepColor;
};

} // namespace Quillby
