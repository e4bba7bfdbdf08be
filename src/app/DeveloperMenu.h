#pragma once

namespace Quillby {

/// Places the debug menu's summoner in the scene. The menu, with an action for each of the developer's screens, is
/// built when it is first summoned.
void PlaceDeveloperMenu();

} // namespace Quillby
