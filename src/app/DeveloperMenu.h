#pragma once

namespace Quillby {

/// Places the debug menu in the scene, with an action for each of the developer's screens.
void PlaceDeveloperMenu();

} // namespace Quillby
