#include "app/DeveloperMenu.h"

#include "app/routes/Routing.h"
#include "core/startup/Singleton.h"
#include "screens/prototype/PrototypeState.h"
#include "screens/shells/CourseShells.h"
#include "toolkit/debugmenu/DebugMenu.h"
#include "toolkit/debugmenu/log/DebugLogPage.h"

namespace Quillby {

void PlaceDeveloperMenu()
{
    const auto open = [](std::vector<LogMessage> earlier) {
        auto* menu = SceneObjectExtensions::CreateChild<DebugMenu>(Scene::Stage(), DebugMenu::TEMPLATE);
        menu->GetPage<DebugLogPage>()->Replay(std::move(earlier));
        menu->AddButton("Prototype screen", [] { Singleton::Get().Router().GoToState<PrototypeState>(); });
        menu->AddButton("Course shells/Alphabet", [] { Singleton::Get().Router().GoToState<AbcState>(); });
        menu->AddButton("Course shells/Spelling", [] { Singleton::Get().Router().GoToState<ZELCourseState>(); });
        menu->Show();
    };

    // The menu's pages take longer to build than the rest of the start-up screen, so they wait for the first summons.
    // Until then a summoner stands in for the menu and keeps what is logged, for its log page.
    SceneObject* standIn = Scene::CreateObject("DebugMenuSummoner", Scene::Stage());
    auto earlier = std::make_shared<std::vector<LogMessage>>();
    Log::OnMessage().Subscribe(standIn, [earlier](const LogMessage& message) { earlier->push_back(message); });
    standIn->AddComponent<DefaultDebugMenuSummoner>()->OnSummonRequested.Subscribe(standIn, [=] {
        Log::OnMessage().Unsubscribe(standIn);
        Destroy(standIn);
        open(std::move(*earlier));
    });
}

} // namespace Quillby
