/*
 * Keeps a unit's level and shows it counted from one: level 0 reads "1".
 */
#include "screens/world/pages/CoursePageView.h"

namespace Quillby {

void CoursePageView::SetUnitLevel(int level)
{
    unitLevel = level;
    placeholderUnitName->SetText(QString::number(level + 1));
    Q_EMIT unitLevelChanged();
}

} // namespace Quillby
