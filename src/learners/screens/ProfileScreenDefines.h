/*
 * Builds the resource paths of the learner account views from one shared folder prefix. BASE has
 * to stay first, because the other strings are concatenated from it when the program starts.
 */
#pragma once

#include <QString>

namespace Quillby::ProfileScreenDefines::Resources {

inline const QString BASE = "Account/";
inline const QString AVATAR_LIST = BASE + "AvatarList";
inline const QString SELECT_PROFILE_VIEW = BASE + "SelectProfileView";
inline const QString ADD_PROFILE_VIEW = BASE + "AddProfileView";
inline const QString EDIT_PROFILE_VIEW = BASE + "EditProfileView";
inline const QString SELECT_AVATAR_VIEW = BASE + "SelectAvatarView";
inline const QString STARTING_COURSE_SELECTION_VIEW = BASE + "StartingCourseSelectionView";
// This view lies in the Parents folder, so its path is written out and does not follow a change to
// BASE.
inline const QString UNLOCK_ACTIVITIES_VIEW = "Parents/UnlockActivitiesView";

} // namespace Quillby::ProfileScreenDefines::Resources
