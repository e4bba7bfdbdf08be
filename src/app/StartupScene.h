#pragma once

namespace Quillby {

/// Names the application, which must be done before anything looks for its data folder.
void SetApplicationIdentity();

/// Places what the app starts with on the engine's stage. Start-up begins with the next frame.
void CreateStartupScene();

} // namespace Quillby
