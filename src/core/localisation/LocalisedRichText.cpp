/*
 * Switches the object's Label, if there is one, to rich text before the base class handles the new
 * string.
 */
#include "core/localisation/LocalisedRichText.h"

#include "engine/ui/Label.h"

namespace Quillby {

void LocalisedRichText::HandleLocaleChanged(const std::optional<QString>& localisedString)
{
    if (auto* label = Object()->GetComponent<Label>())
        label->SetRichText(true);
    LocalisedText::HandleLocaleChanged(localisedString);
}

} // namespace Quillby
