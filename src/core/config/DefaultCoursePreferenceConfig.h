#pragma once

namespace Quillby {

/// The course that the account overview assumes for its learners, from the resource
/// "Core/DefaultCoursePreferenceConfig".
struct DefaultCoursePreferenceConfig {
    /// Not the values of a learner's own course preference.
    enum class CoursePreference { None = 1, Zel = 2 };

    /// `None` when the resource is missing.
    static DefaultCoursePreferenceConfig Load();

    CoursePreference defaultCoursePreference = CoursePreference::None;
};

} // namespace Quillby
