/*
 * Puts a lesson's state on its flower: face, petals, lock and selection. The text and icon setters
 * both end in Show, so the last one called decides the face.
 */
#include "screens/world/pages/LessonButtonElement.h"

#include "screens/world/WorldDefines.h"

namespace Quillby {

void LessonButtonElement::SetLessonButtonText(const QString& value)
{
    if (!value.contains(u'/')) {
        text->SetText(value);
        return Show(Face::OneLine);
    }
    // Only the first two parts are used: "a/b/c" shows "a" above "b".
    topText->SetText(value.section(u'/', 0, 0));
    bottomText->SetText(value.section(u'/', 1, 1));
    Show(Face::TwoLines);
}

void LessonButtonElement::SetLessonButtonIcon(const Sprite& sprite)
{
    icon->SetSprite(sprite);
    Show(Face::Icon);
}

void LessonButtonElement::SetLessonButtonPetalsPink(bool pink)
{
    pinkFlower->SetActive(pink);
    whiteFlower->SetActive(!pink);
}

void LessonButtonElement::SetLessonButtonUnlocked(bool on)
{
    SetUnlocked(on);
    SetAnimatorBool(WorldDefines::Resources::WORLD_ANIM_LESSON_UNLOCKED, on);
}

void LessonButtonElement::SetLessonButtonInteractive(bool on)
{
    selected = on;
    SetAnimatorBool(WorldDefines::Resources::WORLD_ANIM_LESSON_INTERACTIVE, on);
    Q_EMIT selectedChanged();
}

// Sets every part on each call, so nothing of the previous face stays visible; the background
// belongs to the two-line face alone.
void LessonButtonElement::Show(Face face)
{
    icon->SetActive(face == Face::Icon);
    text->SetActive(face == Face::OneLine);
    topText->SetActive(face == Face::TwoLines);
    bottomText->SetActive(face == Face::TwoLines);
    splitTextBackground->SetActive(face == Face::TwoLines);
}

} // namespace Quillby
