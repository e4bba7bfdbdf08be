/*
 * Shows a lesson by its thumbnail, or by its label when it has none.
 */
#include "parents/content/LessonIcon.h"

#include "content/model/catalogue/LessonDefinition.h"

namespace Quillby {

void LessonIcon::Show(const LessonDefinition& lesson, const Sprite& background)
{
    const bool hasThumbnail = !lesson.thumbnail.isEmpty();
    const QStringList parts = lesson.label.split(u'/');
    const bool isSplit = parts.size() > 1;

    backgroundIcon->SetSprite(background);
    // Exactly one of the three is active. With a thumbnail, both text forms are hidden; without
    // one, `isSplit` chooses between them.
    icon->SetActive(hasThumbnail);
    title->SetActive(!hasThumbnail && !isSplit);
    splitTextSceneObject->SetActive(!hasThumbnail && isSplit);
    if (hasThumbnail) {
        icon->SetSprite(lesson.thumbnail);
    } else if (isSplit) {
        topText->SetText(parts[0]);
        bottomText->SetText(parts[1]);
    } else {
        title->SetText(lesson.label);
    }
}

} // namespace Quillby
