#pragma once

#include "content/model/catalogue/CourseDefinition.h"
#include "toolkit/hierarchy/HierarchyBehaviour.h"

namespace Quillby {

class AudioSource;
class CoursePageView;
struct Profile;

/// A tap on an item, with the lesson it belongs to.
using ContentClickedEvent = Event<std::shared_ptr<LessonDefinition>, std::shared_ptr<ContentDefinition>>;

/// Runs one unit's page of a map.
class UnitPageController : public HierarchyBehaviour {
    Q_OBJECT

public:
    struct Args {
        CoursePageView* worldPageView = nullptr;
        std::shared_ptr<UnitDefinition> unitDefinition;
        std::shared_ptr<CourseDefinition> courseDefinition;
        std::shared_ptr<Profile> profile;
        AudioSource* audioChannel = nullptr;
    };

    using HierarchyBehaviour::HierarchyBehaviour;

    void Initialize(const Args& args);
    /// Makes the page's lessons, once. Until then it shows its scenery alone: the map makes them for the pages that
    /// come into view and those beside them, so that a course of many pages opens with the work of a few.
    void Prepare();
    /// The map has come to this page, which is prepared. `lastPlayed` is a lesson to reopen if it is here, or null.
    virtual void ActivateBestLesson(const std::shared_ptr<LessonDefinition>& /*lastPlayed*/) {}

    ContentClickedEvent OnContentClicked;

protected:
    virtual void CreateLessons() = 0;

    Args page;

private:
    bool isPrepared = false;
};

} // namespace Quillby
