#pragma once

#include "learners/progress/LastPlayed.h"
#include "screens/world/pages/UnitPageController.h"

#include <optional>

namespace Quillby {

class Button;
class WorldView;

/// Builds and runs one course's map, and passes on what the learner asks for there.
///
/// The view and its buttons exist when `Initialize` first suspends; the pages and the scroller follow within two
/// frames.
class WorldController : public HierarchyBehaviour {
    Q_OBJECT

public:
    using LastPlayed = Quillby::LastPlayed;

    struct Args {
        std::shared_ptr<CourseDefinition> course;
        std::shared_ptr<Profile> profile;
        std::optional<LastPlayed> lastPlayed;
        /// Opens on what comes next, rather than on what was played last.
        bool shouldUseLatestUnlockedContent = true;
        /// The page to open when nothing in this course was played last.
        int worldStartPage = 0;
    };

    using HierarchyBehaviour::HierarchyBehaviour;

    Task<> Initialize(Args args);
    void ShowCertificate();

    static int GetLastPageIndex(const CourseDefinition& course);
    static int GetStartPage(const Args& args);

    ContentClickedEvent OnPageContentClicked;
    Event<> OnIntroVideoClicked;
    /// Carries the channel on which the question is being spoken.
    Event<AudioSource*> OnLogout;
    Event<> OnParentsArea;

private:
    void WireLearnerButtons();
    void WireCourseButtons();
    Task<> WaitForLandscape();
    void AddPages(const QString& pagePath);
    void InitializeScrollBehaviour();
    void ActivatePage(int pageID);
    /// Those from one page to another, and one more on either side.
    void PreparePages(int from, int to);
    void UpdateNavigationButtons(int pageID);
    void ShowLogoutModal();
    void Speak(const AudioClip& clip);

    Args args;
    WorldView* worldView = nullptr;
    /// Speaks the lessons' labels and the map's own lines, one at a time.
    AudioSource* audioChannel = nullptr;
    QList<UnitPageController*> pageControllers;
    std::optional<int> activePage;
};

} // namespace Quillby
