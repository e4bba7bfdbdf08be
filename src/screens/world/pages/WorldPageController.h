#pragma once

#include "screens/world/pages/UnitPageController.h"

namespace Quillby {

class ContentButtonElement;
class LessonButtonElement;
class WorldPageView;

/// A page of the alphabet or reading course. One lesson is selected and shows its cards; stars point to what the
/// learner should play next, be that a card or another lesson's flower.
class WorldPageController : public UnitPageController {
    Q_OBJECT

public:
    using UnitPageController::UnitPageController;

    void ActivateBestLesson(const std::shared_ptr<LessonDefinition>& lastPlayed) override;

protected:
    void CreateLessons() override;

private:
    using Lesson = std::shared_ptr<LessonDefinition>;

    WorldPageView& View() const;
    LessonButtonElement* ButtonOf(const Lesson& lesson) const { return lessonButtons.at(lesson->level); }
    void LessonButtonClicked(const Lesson& lesson);
    void SelectLesson(const Lesson& lesson);
    void RefreshContents();
    void RefreshCard(ContentButtonElement& card, const ContentDefinition& item) const;
    /// The last item that progress has unlocked, if the selected lesson is the latest unlocked one.
    std::shared_ptr<ContentDefinition> LatestUnlockedContent() const;
    void CreateStars(SceneObject* parent, float yOffset, float scale);

    /// By lesson level.
    QList<LessonButtonElement*> lessonButtons;
    /// By item level, for the selected lesson.
    QList<ContentButtonElement*> contentButtonList;
    Lesson currentLesson;
    /// The last that progress has unlocked.
    Lesson latestUnlockedLesson;
    QPointer<SceneObject> stars;
};

} // namespace Quillby
