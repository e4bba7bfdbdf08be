#pragma once

#include <QObject>

namespace Quillby {

class AssetFields;

/// The course that the account overview assumes for its learners, from the resource
/// "Core/DefaultCoursePreferenceConfig".
struct DefaultCoursePreferenceConfig {
    Q_GADGET

public:
    /// Not the values of a learner's own course preference.
    enum class CoursePreference { None = 1, Zel = 2 };
    Q_ENUM(CoursePreference)

    /// `None` when the resource is missing.
    static DefaultCoursePreferenceConfig Load();
    void Describe(AssetFields& fields);

    CoursePreference defaultCoursePreference = CoursePreference::None;
};

} // namespace Quillby
