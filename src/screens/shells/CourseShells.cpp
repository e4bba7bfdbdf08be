/*
 * Each state builds a shell view from its own template and wires its back button to go home.
 * ZELCourseState can also play an activity as its child, and destroys it on either back or
 * complete.
 */
#include "screens/shells/CourseShells.h"

#include "core/router/Router.h"
#include "core/startup/Singleton.h"

namespace Quillby {
namespace {

CourseShellView* CreateView(HierarchyBehaviour& state, const QString& path)
{
    auto* view = state.CreateChild<CourseShellView>(path);
    view->BackButton()->OnClick.Subscribe(&state, [] { Singleton::Get().Router().GoToHome(); });
    return view;
}

} // namespace

void AbcState::Initialize()
{
    CreateView(*this, AbcDefines::Resources::ABC_VIEW);
}

void ZELCourseState::Initialize()
{
    // Kept because HandleContentClosed turns this view on again, so Initialize must run before a
    // game can close.
    zelCourseView = CreateView(*this, ZELCourseDefines::Resources::ZELCOURSE_VIEW);
}

ActivityState* ZELCourseState::CreateActivityState(Template* gameTemplate, std::shared_ptr<ActivityConfig> config)
{
    auto* state =
        CreateChild<ActivityState>(ActivityState::ActivityStateHardcodedArgs{gameTemplate, std::move(config)});
    const auto close = [this, state] { HandleContentClosed(state->Object()); };
    state->OnBack.Subscribe(this, close);
    state->OnComplete.Subscribe(this, close);
    return state;
}

void ZELCourseState::HandleContentClosed(SceneObject* content)
{
    zelCourseView->Object()->SetActive(true);
    Destroy(content);
}

} // namespace Quillby
