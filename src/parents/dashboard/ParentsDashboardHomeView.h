/*
 * Gives the Home tab's controller typed access to the buttons that the QML template supplies. The
 * properties write the private members directly, and since they are REQUIRED, QML reports an error
 * if the template leaves one out.
 */
#pragma once

#include "engine/ui/Button.h"
#include "toolkit/hierarchy/HierarchyBehaviour.h"

namespace Quillby {

/// The Home tab. Its template shows the credits by itself.
class ParentsDashboardHomeView : public HierarchyBehaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quillby::Button* learningProgramButton MEMBER learningProgramButton REQUIRED)
    Q_PROPERTY(Quillby::Button* rateButton MEMBER rateButton REQUIRED)
    Q_PROPERTY(Quillby::Button* contactButton MEMBER contactButton REQUIRED)

public:
    Button* LearningProgramButton() const { return learningProgramButton; }
    Button* RateButton() const { return rateButton; }
    Button* ContactButton() const { return contactButton; }

private:
    // Null until the template's properties have been set.
    Button* learningProgramButton = nullptr;
    Button* rateButton = nullptr;
    Button* contactButton = nullptr;
};

} // namespace Quillby
