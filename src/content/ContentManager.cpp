/*
 * Loads the catalogue and answers lookups by walking its courses in order, so the first match
 * wins. InitializeAsync fills the identifier lists and hands the courses to SetCourseDefinitions,
 * which prepares them before they replace the list that the lookups read. A lookup without a
 * result gives null or an empty optional instead of throwing. The clearing methods go through the
 * same courses and delete what has been downloaded.
 */
#include "content/ContentManager.h"

#include "content/ContentDefines.h"
#include "content/model/catalogue/ConfigurableContentDatabase.h"
#include "engine/assets/AssetJson.h"
#include "engine/async/Waits.h"
#include "engine/base/Log.h"

namespace Quillby {

namespace {

IdentifierList LoadIdentifiers(const QString& path)
{
    try {
        return *AssetJson::LoadResource<IdentifierList>(path);
    } catch (const AssetFormatError& error) {
        // One unreadable list costs only its own identifiers; the start-up goes on with the
        // others.
        Log::Warning("The identifier list {} is left empty: {}", path, error.what());
        return {};
    }
}

} // namespace

Task<> ContentManager::InitializeAsync()
{
    namespace Paths = ContentDefines::Resources;

    co_await NextFrame();
    // Nothing is caught here, unlike for the lists below: a failure leaves the method before any
    // member has changed.
    const auto database = AssetJson::LoadResource<ConfigurableContentDatabase>(Paths::CONTENT_DATABASE);
    activity = LoadIdentifiers(Paths::ACTIVITY_LIST);
    video = LoadIdentifiers(Paths::VIDEO_LIST);
    book = LoadIdentifiers(Paths::BOOK_LIST);
    reward = LoadIdentifiers(Paths::REWARD_LIST);
    activityEngine.identifiers = EnumNames<ActivityType>();
    SetCourseDefinitions(database->definitions);
}

void ContentManager::SetCourseDefinitions(CourseList courses)
{
    // Has to run before the move, after which the parameter can no longer be relied on to hold the
    // courses.
    for (const auto& course : courses)
        course->BuildDictionaries();
    courseDefinitions = std::move(courses);
}

std::shared_ptr<CourseDefinition> ContentManager::FindByType(const std::type_info& type, const QString& name) const
{
    for (const auto& course : courseDefinitions) {
        // Taken through a reference to the object, typeid gives the course's actual class. Only an
        // exact match counts, not a derived class, and that is what lets GetDefinitionByType use a
        // static cast.
        if (const CourseDefinition& candidate = *course; typeid(candidate) == type)
            return course;
    }
    Log::Warning("Course of type {0} has not been assigned to the content manager", name);
    return nullptr;
}

std::shared_ptr<CourseDefinition> ContentManager::GetCourseDefinitionFromPreference(CoursePreference preference) const
{
    // None is a legitimate choice, so it returns before the search and logs no error.
    if (preference == CoursePreference::None)
        return nullptr;
    const auto course = std::ranges::find(courseDefinitions, preference, &CourseDefinition::CoursePreferenceIdentifier);
    if (course != courseDefinitions.end())
        return *course;
    Log::Error("Unable to find a course definition corresponding with preference {0}.", EnumName(preference));
    return nullptr;
}

std::shared_ptr<CourseDefinition> ContentManager::GetCourseDefinitionByUnitName(const QString& name) const
{
    for (const auto& course : courseDefinitions) {
        if (std::ranges::find(course->units, name, &UnitDefinition::identifier) != course->units.end())
            return course;
    }
    // Unlike the other lookups, this one logs nothing when the name is unknown.
    return nullptr;
}

std::optional<ContentManager::LessonAndContent>
ContentManager::GetLessonAndActivityByIdentifier(const QString& identifier) const
{
    for (const auto& course : courseDefinitions) {
        for (const auto& lesson : course->lessons) {
            // The joined list lasts for one lesson only, so the result takes its own pointer to
            // the item. An identifier found in several lessons is answered with the first of them.
            const ContentList items = JoinContent(lesson->activities, lesson->videos, lesson->books, lesson->reviews);
            if (const auto item = std::ranges::find(items, identifier, &ContentDefinition::identifier);
                item != items.end())
                return LessonAndContent{lesson, *item};
        }
    }
    Log::Warning("Unable to find content {0}", identifier);
    return std::nullopt;
}

Task<> ContentManager::ClearAllContent() const
{
    // The loop is suspended while a course is cleared, so the list must not be replaced until it
    // ends.
    for (const auto& course : courseDefinitions)
        co_await ClearCourseContent(course);
}

// The course is taken by value so that the coroutine keeps it alive each time it waits for an
// item.
Task<> ContentManager::ClearCourseContent(std::shared_ptr<CourseDefinition> course)
{
    for (const auto& item : course->GetContentDefinitions()) {
        if (co_await item->IsDownloaded())
            item->DeleteCachedData();
    }
}

} // namespace Quillby
