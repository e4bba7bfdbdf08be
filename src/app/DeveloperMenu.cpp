#include "app/DeveloperMenu.h"

#include "app/routes/Routing.h"
#include "core/startup/Singleton.h"
#include "screens/prototype/PrototypeState.h"
#include "screens/shells/CourseShells.h"
#include "toolkit/debugmenu/DebugMenu.h"

namespace Quillby {

void PlaceDeveloperMenu()
{
    auto* menu = SceneObjectExtensions::CreateChild<DebugMenu>(Scene::Stage(), DebugMenu::TEMPLATE);
    menu->AddButton("Prototype screen", [] { Singleton::Get().Router().GoToState<PrototypeState>(); });
    menu->AddButton("Course shells/Alphabet", [] { Singleton::Get().Router().GoToState<AbcState>(); });
    menu->AddButton("Course shells/Spelling", [] { Singleton::Get().Router().GoToState<ZELCourseState>(); });
}

} // namespace Quillby
