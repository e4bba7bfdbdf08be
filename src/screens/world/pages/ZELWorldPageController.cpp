/*
 * Builds a page of spelling lessons that are all open, and starts a tapped lesson at the item
 * GetStartItem picks. Stars are set once, when the lessons are made, from the profile's progress
 * at that time.
 */
#include "screens/world/pages/ZELWorldPageController.h"

#include "content/PlaylistManager.h"
#include "core/startup/Singleton.h"
#include "learners/progress/ProfileExtension.h"
#include "screens/world/pages/ZELWorldPageView.h"

namespace Quillby {

namespace {

/// A video and the activity after it share the activity's star.
bool HasOwnStar(const ContentList& items, size_t index)
{
    // The size is tested before the next item is read. For video, activity, video, stars go to
    // indexes 1 and 2.
    return items[index]->ContentType() != ContentType::Video || index + 1 == items.size() ||
           items[index + 1]->ContentType() != ContentType::Activity;
}

} // namespace

std::shared_ptr<ContentDefinition> ZELWorldPageController::GetStartItem(const Profile& profile,
                                                                        const LessonDefinition& lesson)
{
    const ContentList& items = lesson.orderedPlayableContent;
    if (items.empty())
        return nullptr;
    const auto unfinished = std::ranges::find_if_not(
        items, [&](const auto& item) { return ProfileExtension::IsContentComplete(profile, *item); });
    // Nothing finished and everything finished both start from the front.
    if (unfinished == items.end() || unfinished == items.begin())
        return items.front();
    // The first item was handled above, so std::prev stays inside the list. With video, activity,
    // video and only the first complete, the opening video is returned.
    return (*unfinished)->ContentType() == ContentType::Activity ? *std::prev(unfinished) : *unfinished;
}

void ZELWorldPageController::CreateLessons()
{
    auto& view = dynamic_cast<ZELWorldPageView&>(*page.worldPageView);
    for (const auto& lesson : page.unitDefinition->lessons) {
        ZELContentButtonElement* button = view.CreateContentButton(lesson->level);
        button->Object()->SetName(lesson->identifier);
        if (view.IsAlley())
            button->SetRandomDumpster();
        else
            button->SetRandomBench();
        button->SetLessonLabel(lesson->label);
        button->SetLessonButtonUnlocked(true);
        button->Button()->OnClick.Subscribe(this, [this, lesson] { LessonButtonClicked(lesson); });

        const ContentList& items = lesson->orderedPlayableContent;
        for (const auto& item : items) {
            // The level serves as both list index and star position, so a video that shares a star
            // leaves its own picture hidden.
            if (HasOwnStar(items, static_cast<size_t>(item->level)))
                button->SetContentCompleted(item->level, ProfileExtension::IsContentComplete(*page.profile, *item));
        }
    }
}

void ZELWorldPageController::LessonButtonClicked(const std::shared_ptr<LessonDefinition>& lesson)
{
    // An empty lesson yields null, and the tap then does nothing.
    if (const auto start = GetStartItem(*page.profile, *lesson)) {
        // The playlist is set before the event is raised, so handlers already find this lesson in
        // it.
        Singleton::Get().Playlist().SetPlaylist(lesson);
        OnContentClicked.Raise(lesson, start);
    }
}

} // namespace Quillby
