#pragma once

#include "content/model/catalogue/CourseDefinition.h"
#include "content/model/catalogue/IdentifierList.h"
#include "engine/async/Task.h"

#include <optional>
#include <typeinfo>

namespace Quillby {

/// The catalogue: everything a learner can play. It is loaded once at start-up and read-only from then on; before
/// that, every lookup finds nothing.
class ContentManager {
public:
    using CourseList = std::vector<std::shared_ptr<CourseDefinition>>;

    struct LessonAndContent {
        std::shared_ptr<LessonDefinition> lesson;
        std::shared_ptr<ContentDefinition> content;
    };

    /// Fails when the built-in catalogue is missing or unsound.
    Task<> InitializeAsync();
    /// Builds the courses' lookups and makes them the catalogue.
    void SetCourseDefinitions(CourseList courses);

    const CourseList& CourseDefinitions() const { return courseDefinitions; }

    // The identifiers of all items of a kind. Empty when the list is missing from the app.
    const IdentifierList& Activity() const { return activity; }
    const IdentifierList& Video() const { return video; }
    const IdentifierList& Book() const { return book; }
    const IdentifierList& Reward() const { return reward; }
    /// The names of all activity types.
    const IdentifierList& ActivityEngine() const { return activityEngine; }

    /// The first course of exactly that class. Warns and answers null when there is none.
    template <class Course>
    std::shared_ptr<Course> GetDefinitionByType() const
    {
        return std::static_pointer_cast<Course>(FindByType(typeid(Course), Course::NAME));
    }

    /// Null for `None`, and with an error for a preference that no course declares.
    std::shared_ptr<CourseDefinition> GetCourseDefinitionFromPreference(CoursePreference preference) const;
    std::shared_ptr<CourseDefinition> GetCourseDefinitionByUnitName(const QString& name) const;
    /// Searches every lesson of every course, so rewards are not found. Warns when nothing is.
    std::optional<LessonAndContent> GetLessonAndActivityByIdentifier(const QString& identifier) const;

    /// Removes downloaded videos, activities, books and rewards from the cache.
    Task<> ClearAllContent() const;
    static Task<> ClearCourseContent(std::shared_ptr<CourseDefinition> course);

private:
    std::shared_ptr<CourseDefinition> FindByType(const std::type_info& type, const QString& name) const;

    CourseList courseDefinitions;
    IdentifierList activity;
    IdentifierList video;
    IdentifierList book;
    IdentifierList reward;
    IdentifierList activityEngine;
};

} // namespace Quillby
