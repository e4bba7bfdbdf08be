/*
 * Takes a finished item through assignments, progress and analytics, in that order. School
 * learners have every completion reported to their assignments, while an item that the profile
 * already holds as complete goes no further. For a new one the progress is stored first, and the
 * lesson, unit and course are then checked for completion.
 */
#include "screens/world/ContentCompletion.h"

#include "core/analytics/AnalyticsClient.h"
#include "core/startup/Singleton.h"
#include "core/tasks/ProgressTasks.h"
#include "engine/base/Log.h"
#include "engine/device/InAppReview.h"
#include "learners/account/AccountManager.h"
#include "learners/assignments/AssignmentManager.h"
#include "learners/progress/ProfileExtension.h"

namespace Quillby {

namespace {

using Events = AnalyticsClient::Events;

// A failed request is only logged, and the completion carries on.
void AskForStoreReview()
{
    const ReviewFlow flow = InAppReview::RequestFlow();
    if (flow.error == ReviewErrorCode::NoError)
        InAppReview::LaunchFlow(flow);
    else
        Log::Info("Play Review error - {}", InAppReview::NameOf(flow.error));
}

void LogSpellingMilestones(const CourseDefinition& course, const std::shared_ptr<LessonDefinition>& lesson)
{
    AnalyticsClient& analytics = Singleton::Get().Analytics();
    // The lessons are compared as pointers, so the lesson must be the course's own object. In a
    // course of one lesson only the first branch runs.
    if (lesson == course.lessons.front()) {
        AskForStoreReview();
        analytics.LogEvent(Events::FirstZELLesson);
    } else if (lesson == course.lessons.back()) {
        analytics.LogEvent(Events::LastZELLesson);
    }
}

void LogContentCompleteAnalytics(const CourseDefinition& course, const Profile& profile,
                                 const ContentDefinition& content)
{
    const auto unit = course.GetUnitDefinition(content.parentUnitIdentifier);
    const auto lesson = course.GetLessonDefinition(content.parentLessonIdentifier);
    const QVariantMap parameters{
        {"Course", course.Identifier()}, {"Step", unit->identifier}, {"Lesson", lesson->identifier}};

    AnalyticsClient& analytics = Singleton::Get().Analytics();
    // Each level is checked by itself, so a single item may close its lesson, its unit and the
    // course, and send all three completion events.
    if (ProfileExtension::IsLessonComplete(profile, *lesson)) {
        analytics.LogEvent(Events::LessonCompleted, parameters);
        if (dynamic_cast<const ZELDefinition*>(&course))
            LogSpellingMilestones(course, lesson);
    }
    if (ProfileExtension::IsUnitComplete(profile, *unit))
        analytics.LogEvent(Events::StepCompleted, parameters);
    if (ProfileExtension::IsCourseComplete(profile, course))
        analytics.LogEvent(Events::CourseCompleted, parameters);
}

} // namespace

Task<> ContentCompletion::HandleContentCompleted(std::shared_ptr<CourseDefinition> course,
                                                 std::shared_ptr<Profile> profile,
                                                 std::shared_ptr<ContentDefinition> content)
{
    Singleton& services = Singleton::Get();
    if (services.Account().IsSchoolUser()) {
        co_await services.AssignmentManager().UpdateAssignmentProgress(content->identifier);
        services.AssignmentManager().ClaimNextAssigmentReward();
    }
    if (ProfileExtension::IsContentComplete(*profile, *content))
        co_return;

    // The checks made for the analytics read the profile, so the new progress has to be in it
    // first.
    co_await AddProgressTask::Execute(std::make_shared<Activity>(content->identifier), profile);
    LogContentCompleteAnalytics(*course, *profile, *content);
}

} // namespace Quillby
