#pragma once

#include "engine/async/Task.h"
#include "toolkit/hierarchy/HierarchyBehaviour.h"

namespace Quillby {

class Button;
class VideoPlayer;
class WelcomeView;

/// The carousel that greets a family without an account: two questions, each followed by a short video, and a closing
/// one. It starts a guest itself, and reports every other choice.
class WelcomeController : public HierarchyBehaviour {
    Q_OBJECT

public:
    // Raised only while the device is online.
    Event<> OnLogin;
    Event<> OnAccountCreate;
    Event<> OnCleverLogin;
    Event<> OnContinue;

    Event<> OnReturnClicked;

    void Initialize();

private:
    enum Page { AccountQuestion, Introduction, CourseQuestion, CoursePreview, Closing };

    void BindWaysOn();
    void BindPages();
    void RaiseWhenOnline(Button* button, Event<>& event);
    Task<> RaiseIfOnline(Event<>* event);
    Task<> StartAsGuest();

    void ChooseCourse(const QUrl& preview);
    void MoveCarousel(int pageChange) { ShowPage(currentPage + pageChange); }
    void FollowScroller();
    /// The one place where the page changes, for the scroller, the players and the buttons alike.
    void ShowPage(int page);
    void UpdateButtons();
    bool CanMoveOn() const { return currentPage == Introduction || currentPage == CoursePreview; }
    /// Null on a question page.
    VideoPlayer* PlayerOf(int page) const;

    WelcomeView* view = nullptr;
    int currentPage = AccountQuestion;
};

} // namespace Quillby
