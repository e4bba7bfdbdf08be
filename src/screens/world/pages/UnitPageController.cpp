/*
 * Stores a page's arguments and triggers the making of its lessons; Initialize must come before
 * Prepare, because CreateLessons reads those arguments.
 */
#include "screens/world/pages/UnitPageController.h"

#include "screens/world/pages/CoursePageView.h"

namespace Quillby {

void UnitPageController::Initialize(const Args& args)
{
    page = args;
    page.worldPageView->SetUnitLevel(page.unitDefinition->level);
}

void UnitPageController::Prepare()
{
    if (!std::exchange(isPrepared, true))
        CreateLessons();
}

} // namespace Quillby
