#pragma once

#include <QString>

/// The view templates of the parents' area, and the links in its texts.
namespace Quillby::ParentsDefines {

namespace Resources {

inline const QString BASE = "Parents/";
inline const QString PARENTS_DASHBOARD_VIEW = BASE + "ParentsDashboardView";
inline const QString PARENTS_DASHBOARD_HOME_VIEW = BASE + "ParentsDashboardHomeView";
inline const QString PARENTS_DASHBOARD_PROFILES_VIEW = BASE + "ParentsDashboardProfilesView";
inline const QString PARENTS_DASHBOARD_SETTINGS_VIEW = BASE + "ParentsDashboardSettingsView";
inline const QString PARENTS_DASHBOARD_CONTENT_VIEW = BASE + "ParentsDashboardContentView";
inline const QString PARENTS_DASHBOARD_ACCOUNT_DELETION_VIEW = BASE + "ParentsDashboardAccountDeletionView";
inline const QString DEVICE_INFO_VIEW = BASE + "DeviceInfoView";
inline const QString LEARNER_PROGRESS_VIEW = BASE + "LearnerProgressView";

inline const QString PARENTS_DASHBOARD_ACCOUNT_VIEW_4_3 = "ParentsDashboardAccountView";
inline const QString PARENTS_DASHBOARD_ACCOUNT_VIEW_WIDE = "ParentsDashboardAccountView_wide";
inline const QString PARENTS_DASHBOARD_HELP_VIEW_4_3 = "ParentsDashboardHelpView";
inline const QString PARENTS_DASHBOARD_HELP_VIEW_WIDE = "ParentsDashboardHelpView_wide";

// The wide or the 4:3 template, by the shape that the window had when either path was first asked for.
QString ParentsDashboardAccountView();
QString ParentsDashboardHelpView();

} // namespace Resources

namespace TextLinkIDs {

inline constexpr auto FAQ_ID = "FAQ";
inline constexpr auto DEVICE_SPECS_ID = "SPECS";
inline constexpr auto TERMS_ID = "TERMS";
inline constexpr auto PRIVACY_POLICY_ID = "PRIVACYPOLICY";

} // namespace TextLinkIDs

} // namespace Quillby::ParentsDefines
