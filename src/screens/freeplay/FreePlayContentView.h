#pragma once

#include "core/router/ScreenArgs.h"
#include "engine/ui/LayoutGroup.h"
#include "screens/freeplay/FreePlayRow.h"

namespace Quillby {

/// The scrolling rows of one tab. The games tab shows one activity of each type, the first that the courses have.
class FreePlayContentView : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* rowLayout MEMBER rowLayout REQUIRED)
    /// The content of the tab's scroll view.
    Q_PROPERTY(Quillby::LayoutGroup* rowContainer MEMBER rowContainer REQUIRED)

public:
    struct Args {
        std::vector<std::shared_ptr<CourseDefinition>> courseDefinitions;
        FreePlayTab tab = FreePlayTab::Games;
        std::shared_ptr<Profile> activeProfile;
    };

    void PopulateView(const Args& args);

    /// How far the rows have been scrolled up.
    qreal ScrollOffset() const { return -rowContainer->y(); }
    void SetScrollOffset(qreal offset);

    Event<std::shared_ptr<ContentDefinition>> OnItemClicked;

private:
    void AddRewards(const CourseDefinition& course);
    void AddGames(const UnitDefinition& unit, const CourseDefinition& course);
    /// Gives the items a shelf of their own, in the current row if they fit. No items make no shelf.
    void PopulateRow(const ContentList& items, const CourseDefinition& course);
    void CreateNewRow();

    QQmlComponent* rowLayout = nullptr;
    LayoutGroup* rowContainer = nullptr;
    FreePlayRow* currentRow = nullptr;
    std::shared_ptr<Profile> profile;
    QList<ActivityType> activityCheckList;
    size_t shelvesInCourse = 0;
};

} // namespace Quillby
