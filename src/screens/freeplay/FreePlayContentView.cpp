/*
 * Turns the courses into rows of shelves for one tab, in course order. Rewards are grouped by
 * course, the other kinds by unit, and all of them end in PopulateRow, which fills the current row
 * or opens another and passes clicks on through OnItemClicked. The current row and the activity
 * types already seen carry over from course to course and are not reset, so a second PopulateView
 * would add to the first.
 */
#include "screens/freeplay/FreePlayContentView.h"

#include "engine/base/Log.h"
#include "screens/freeplay/FreePlayDefines.h"
#include "toolkit/hierarchy/SceneObjectExtensions.h"

namespace Quillby {
namespace {

/// The other videos teach one lesson and make no sense outside it.
bool IsMusic(const std::shared_ptr<VideoDefinition>& video)
{
    // The match is case-sensitive, hence the two spellings of one mark.
    return std::ranges::none_of(std::array{"Video_Sight_words", "Video_Intro_", "Video_Sight_Words"},
                                [&](const char* mark) { return video->identifier.contains(mark); });
}

ContentList BooksOrMusicOf(const UnitDefinition& unit, FreePlayTab tab)
{
    ContentList items;
    for (const auto& lesson : unit.lessons) {
        if (tab == FreePlayTab::Book)
            std::ranges::copy(lesson->books, std::back_inserter(items));
        else
            std::ranges::copy_if(lesson->videos, std::back_inserter(items), IsMusic);
    }
    return items;
}

} // namespace

void FreePlayContentView::PopulateView(const Args& args)
{
    profile = args.activeProfile;
    for (const auto& course : args.courseDefinitions) {
        // Restarts the cover colours, but not the row: a course's first shelf may stand beside the
        // last of the course before.
        shelvesInCourse = 0;
        if (args.tab == FreePlayTab::Rewards) {
            AddRewards(*course);
            continue;
        }
        for (const auto& unit : course->units) {
            if (args.tab == FreePlayTab::Games)
                AddGames(*unit, *course);
            else
                PopulateRow(BooksOrMusicOf(*unit, args.tab), *course);
        }
    }
}

void FreePlayContentView::SetScrollOffset(qreal offset)
{
    // The scroll view would pull back rows that it still takes to have no height.
    rowContainer->Arrange();
    rowContainer->setY(-offset);
}

void FreePlayContentView::AddRewards(const CourseDefinition& course)
{
    const auto& rewards = course.GetRewardDefinitions();
    if (rewards.empty())
        return;
    // The last is the certificate, which has a row to itself.
    for (const ContentList& group : {ContentList(rewards.begin(), rewards.end() - 1), ContentList{rewards.back()}}) {
        // Forces a new row for each group. With a single reward the first group is empty, and
        // PopulateRow skips it.
        currentRow = nullptr;
        PopulateRow(group, course);
    }
}

void FreePlayContentView::AddGames(const UnitDefinition& unit, const CourseDefinition& course)
{
    ContentList group;
    for (const auto& lesson : unit.lessons) {
        for (const auto& activity : lesson->activities) {
            if (activityCheckList.contains(activity->activityType))
                continue;
            activityCheckList << activity->activityType;
            group.push_back(activity);

            const bool rowIsOpen = currentRow && currentRow->HasSpace(1);
            // Cuts the group as soon as it fills the open row. With 3 of 4 spaces taken, one
            // activity goes out alone, and the next group may grow to 4.
            if (std::ssize(group) == (rowIsOpen ? currentRow->RemainingSpace() : FreePlayRow::MAX_ROW_SPACES))
                PopulateRow(std::exchange(group, {}), course);
        }
    }
    PopulateRow(group, course);
}

void FreePlayContentView::PopulateRow(const ContentList& items, const CourseDefinition& course)
{
    if (items.empty())
        return;
    // Items are not split here: 3 items do not go into a row with 2 spaces left, but start a new
    // one.
    if (!currentRow || !currentRow->HasSpace(static_cast<int>(items.size())))
        CreateNewRow();

    const auto& colors = FreePlayDefines::Colors::VIDEO_COVER_COLORS;
    FreePlayShelf* shelf = currentRow->CreateNewShelf();
    // The count wraps round the seven colours, so a course's eighth shelf has the first again (7 %
    // 7 = 0).
    shelf->AddItems(items, course, *profile, colors.at(shelvesInCourse++ % colors.size()));
    shelf->OnItemClicked.Subscribe(this, [this](const auto& item) { OnItemClicked.Raise(item); });
}

void FreePlayContentView::CreateNewRow()
{
    Log::Info("CreateNewRow");
    currentRow = SceneObjectExtensions::CreateChild<FreePlayRow>(rowContainer, rowLayout);
}

} // namespace Quillby
