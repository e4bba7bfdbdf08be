/*
 * Copies the four anchor properties to the button's object, anchors before size and offset.
 */
#include "widgets/AnchoredButton.h"

namespace Quillby {

void AnchoredButton::ApplyAnchorSettings()
{
    Object()->SetAnchorMin(anchorMin);
    Object()->SetAnchorMax(anchorMax);
    Object()->SetSizeDelta(size);
    Object()->SetAnchoredPosition(offset);
}

} // namespace Quillby
