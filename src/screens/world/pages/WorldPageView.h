#pragma once

#include "screens/world/pages/ContentButtonElement.h"
#include "screens/world/pages/CoursePageView.h"
#include "screens/world/pages/LessonButtonElement.h"

namespace Quillby {

/// A page of the alphabet or reading course: a row of lesson flowers above the cards of one lesson.
class WorldPageView : public CoursePageView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* lessonsContainer MEMBER lessonsContainer REQUIRED)
    Q_PROPERTY(QQmlComponent* lessonButtonTemplate MEMBER lessonButtonTemplate REQUIRED)

public:
    WorldPageView() : CoursePageView(3) {}

    LessonButtonElement* CreateLessonButton()
    {
        return SceneObjectExtensions::CreateChild<LessonButtonElement>(lessonsContainer, lessonButtonTemplate);
    }

    ContentButtonElement* CreateContentButton(int index) { return CreateInRow<ContentButtonElement>(index); }

private:
    QQuickItem* lessonsContainer = nullptr;
    QQmlComponent* lessonButtonTemplate = nullptr;
};

} // namespace Quillby
