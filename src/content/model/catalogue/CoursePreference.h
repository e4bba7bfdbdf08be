#pragma once

#include <QObject>

namespace Quillby {

namespace CoursePreferenceEnum {
Q_NAMESPACE

/// The course a learner starts in. The values are stored in profiles and sent to the backend.
enum class CoursePreference { None = 0, Abc = 1, Mbm = 2, Complete = 3, Zel = 4 };
Q_ENUM_NS(CoursePreference)

} // namespace CoursePreferenceEnum

using CoursePreferenceEnum::CoursePreference;

} // namespace Quillby
