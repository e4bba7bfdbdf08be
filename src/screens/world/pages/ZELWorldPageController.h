#pragma once

#include "screens/world/pages/UnitPageController.h"

namespace Quillby {

/// A page of the spelling course. A tap plays a whole lesson as a playlist, from where the learner left off.
class ZELWorldPageController : public UnitPageController {
    Q_OBJECT

public:
    using UnitPageController::UnitPageController;

    /// The first unfinished item or, when that is an activity, the item that introduces it. The first item once all are
    /// finished, and null in an empty lesson.
    static std::shared_ptr<ContentDefinition> GetStartItem(const Profile& profile, const LessonDefinition& lesson);

protected:
    void CreateLessons() override;

private:
    void LessonButtonClicked(const std::shared_ptr<LessonDefinition>& lesson);
};

} // namespace Quillby
