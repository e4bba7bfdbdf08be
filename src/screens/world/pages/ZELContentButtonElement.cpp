/*
 * Gives a spelling lesson a random bench or dumpster and sets its stars. Furnish also chooses the
 * label that SetLessonLabel writes to.
 */
#include "screens/world/pages/ZELContentButtonElement.h"

#include "toolkit/utils/CollectionExtensions.h"

namespace Quillby {

void ZELContentButtonElement::SetContentCompleted(int index, bool completed)
{
    // An index beyond the pictures gives null and is skipped.
    if (Picture* star = Stars().value(index)) {
        star->SetSprite(completed ? filledStar : emptyStar);
        star->SetActive(true);
    }
}

void ZELContentButtonElement::Furnish(Picture& furniture, const QList<QUrl>& sprites, Label* label, float starsY)
{
    furniture.SetSprite(CollectionExtensions::Random(sprites));
    furniture.SetActive(true);
    textLabel = label;
    iconTransform->SetAnchoredPosition({0, starsY});
}

} // namespace Quillby
