#pragma once

namespace Quillby {

class Button;

namespace ConfirmButton {

/// Switches a form's confirm button on or off. Off, its face is half transparent, and it has no shadow and no effect.
void SetEnabled(Button* button, bool enabled);

} // namespace ConfirmButton
} // namespace Quillby
