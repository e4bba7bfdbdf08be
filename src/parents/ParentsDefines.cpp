/*
 * Builds the paths of the two view templates that come in a wide and a 4:3 layout.
 */
#include "parents/ParentsDefines.h"

#include "core/CoreDefines.h"
#include "engine/scene/Camera.h"

namespace Quillby::ParentsDefines::Resources {

namespace {

bool IsWide()
{
    // Being a static local, it is measured once, so both paths keep to one layout.
    static const bool isWide = Camera::Aspect() > CoreDefines::Resources::WIDE_ASPECT;
    return isWide;
}

} // namespace

QString ParentsDashboardAccountView()
{
    return BASE + (IsWide() ? PARENTS_DASHBOARD_ACCOUNT_VIEW_WIDE : PARENTS_DASHBOARD_ACCOUNT_VIEW_4_3);
}

QString ParentsDashboardHelpView()
{
    return BASE + (IsWide() ? PARENTS_DASHBOARD_HELP_VIEW_WIDE : PARENTS_DASHBOARD_HELP_VIEW_4_3);
}

} // namespace Quillby::ParentsDefines::Resources
