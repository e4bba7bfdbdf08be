#pragma once

#include "toolkit/hierarchy/HierarchyBehaviour.h"

namespace Quillby {

class CourseDefinition;
class LearnerProgressCourseView;
class UnitDefinition;
struct Profile;

/// A learner's progress report: the steps learned in the alphabet, reading and spelling courses. It changes nothing
/// itself, and is not refreshed.
class LearnerProgressController : public HierarchyBehaviour {
    Q_OBJECT

public:
    Event<> OnBack;
    Event<> OnAboutClicked;
    /// The grown-up has confirmed a reset of the learner in this slot.
    Event<int> OnResetClicked;

    void Initialize(int slot);

private:
    /// Only a unit's games count, unlike on the map, so a unit without any is learned.
    bool IsStepComplete(const UnitDefinition& unit) const;
    /// Yields whether any step is learned. A course that the catalogue lacks is left as the template has it.
    bool SetUpCourseView(const std::shared_ptr<CourseDefinition>& course, const LearnerProgressCourseView& courseView,
                         const QString& description) const;
    void HandleStepReset();

    std::shared_ptr<Profile> profile;
    int profileIndex = 0;
};

} // namespace Quillby
