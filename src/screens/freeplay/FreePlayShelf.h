#pragma once

#include "content/model/catalogue/CourseDefinition.h"
#include "screens/freeplay/FreePlayContentElement.h"

namespace Quillby {

struct Profile;

/// A plank with items of one kind: those of a unit, or a group of rewards.
class FreePlayShelf : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* shelfItemLayout MEMBER shelfItemLayout REQUIRED)
    Q_PROPERTY(Quillby::SceneObject* itemContainer MEMBER itemContainer REQUIRED)
    Q_PROPERTY(Quillby::Label* titleText MEMBER titleText REQUIRED)

public:
    static constexpr int CHILD_WIDTH = 195;
    static constexpr int CHILD_SPACING = 40;

    /// `videoColor` is that of the covers and the title when the items are videos.
    void AddItems(const ContentList& items, const CourseDefinition& course, const Profile& profile,
                  const QColor& videoColor);

    const QList<FreePlayContentElement*>& ShelfItems() const { return shelfItems; }
    Label* TitleText() const { return titleText; }

    Event<std::shared_ptr<ContentDefinition>> OnItemClicked;

private:
    FreePlayContentElement* AddElement(const std::shared_ptr<ContentDefinition>& item, const QString& label);
    /// The first title given stays.
    void SetTitleText(const QString& unitIdentifier, const QString& suffix, const QString& bonusTitle);

    QQmlComponent* shelfItemLayout = nullptr;
    SceneObject* itemContainer = nullptr;
    Label* titleText = nullptr;
    QList<FreePlayContentElement*> shelfItems;
};

} // namespace Quillby
