#pragma once

#include "toolkit/hierarchy/HierarchyBehaviour.h"

namespace Quillby {

class StartingCourseSelectionView;
struct Profile;

/// Asks where a new learner should begin, then creates the learner on the backend and activates them.
class StartingCourseSelectionController : public HierarchyBehaviour {
    Q_OBJECT

public:
    /// The learner was created, and another is to be added.
    Event<> OnAddProfile;
    /// The learner was created; true when the alphabet course was chosen.
    Event<bool> OnContinueToWorld;
    Event<> OnClose;

    /// `profile` is the add form's, not yet stored.
    void Initialize(std::shared_ptr<Profile> profile);

private:
    void PickCourse(bool isAbc);
    Task<> CreateProfileAndThen(Action next);

    StartingCourseSelectionView* view = nullptr;
    std::shared_ptr<Profile> newProfile;
    bool isAbcWorld = true;
};

} // namespace Quillby
