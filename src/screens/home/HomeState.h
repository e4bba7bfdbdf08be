#pragma once

#include "core/router/ScreenArgs.h"
#include "toolkit/hierarchy/HierarchyBehaviour.h"

namespace Quillby {

class CourseDefinition;
class HomeMenuCard;
class HomeView;
struct Profile;

/// The carousel of courses, from which a child reaches a map or free play. It also sets up a learner for an account
/// that has none: the form, the letter-names question that picks the course, and the start-learning dialog.
class HomeState : public HierarchyBehaviour {
    Q_OBJECT

public:
    using Args = HomeStateArgs;

    /// How long a card celebrates a tap before it is acted on.
    static constexpr float CARD_ANIMATION_SECONDS = 1.7F;

    /// Opens on the active learner's course.
    void Initialize();
    /// Opens under the learner picker.
    void Initialize(Args args);

    void CreateStars(SceneObject* target) const;

private:
    void GeneralInitialization();
    void SetUpCard(HomeMenuCard* card);
    void SetupActiveProfile();
    void HighlightCurrentCourse(Profile& learner);
    /// The page of the first card that holds the course, or -1.
    int PageOf(const std::shared_ptr<CourseDefinition>& course) const;
    Task<> HandleOnPlay(HomeMenuCard* card, QString trigger, Action action);
    void MoveCarousel(int pageChange);
    void UpdateButtons();

    void CreateLearnersPopup();
    /// With `onBack`, the form has a close button that runs it.
    void ShowNewLearnerPopup(const Action& onBack = {});
    Task<> CreateProfileAndContinue(std::shared_ptr<Profile> profile);
    void ShowGradeModal(const std::shared_ptr<Profile>& profile);
    void StartWithCourse(const std::shared_ptr<Profile>& profile, size_t courseIndex);
    void ShowStartLearningModal(const Profile& profile, size_t courseIndex);

    HomeView* homeView = nullptr;
    /// While a card celebrates, no other card button answers.
    bool inputBlocked = false;
    /// The learner picker or the new-learner form.
    QPointer<Behaviour> subState;
};

} // namespace Quillby
