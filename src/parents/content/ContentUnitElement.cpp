/*
 * Fills a unit's row with one icon per lesson and keeps its ticks and buttons in step with the
 * cache. Clicks are passed on as events that carry the unit; the subscriber does the work and then
 * calls `SetDownloaded`.
 */
#include "parents/content/ContentUnitElement.h"

#include "content/downloads/DownloadContent.h"
#include "parents/content/LessonIcon.h"

namespace Quillby {

void ContentUnitElement::Init(std::shared_ptr<UnitDefinition> unit, const Sprite& backgroundIcon)
{
    unitDefinition = std::move(unit);
    Object()->SetName(unitDefinition->identifier);
    // Levels count from zero, so level 0 is shown as 1.
    title->SetText(QString::number(unitDefinition->level + 1));
    for (const auto& lesson : unitDefinition->lessons) {
        lessonIcons << SceneObjectExtensions::CreateChild<LessonIcon>(lessonParent, lessonIconTemplate);
        lessonIcons.last()->Show(*lesson, backgroundIcon);
    }
    downloadButton->OnClick.Subscribe(this, [this] { OnUnitDownload.Raise(unitDefinition); });
    deleteButton->OnClick.Subscribe(this, [this] { OnUnitDelete.Raise(unitDefinition); });
    SetDownloaded();
}

Task<> ContentUnitElement::SetDownloaded()
{
    qsizetype downloaded = 0;
    // `Init` adds the icons in lesson order, so one index fits both lists.
    for (qsizetype index = 0; index < lessonIcons.size(); ++index) {
        const bool isDownloaded =
            co_await DownloadLessonContent::HasDownloadedLesson(*unitDefinition->lessons.at(index));
        lessonIcons[index]->Tick()->SetActive(isDownloaded);
        downloaded += isDownloaded ? 1 : 0;
    }
    // With 2 of 3 lessons on the device, the row has no tick and offers both buttons.
    const bool hasAll = downloaded == lessonIcons.size();
    tickIcon->SetActive(hasAll);
    downloadButton->SetActive(!hasAll);
    deleteButton->SetActive(downloaded > 0);
}

} // namespace Quillby
