#pragma once

#include "engine/ui/Label.h"
#include "toolkit/hierarchy/SceneObjectExtensions.h"

namespace Quillby {

/// One unit's page of a map: its number, and two rows of things to tap.
class CoursePageView : public Behaviour {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QQuickItem* contentsContainerTopRow MEMBER contentsContainerTopRow REQUIRED)
    Q_PROPERTY(QQuickItem* contentsContainerBottomRow MEMBER contentsContainerBottomRow REQUIRED)
    Q_PROPERTY(QQmlComponent* contentButtonTemplate MEMBER contentButtonTemplate REQUIRED)
    Q_PROPERTY(Quillby::Label* placeholderUnitName MEMBER placeholderUnitName REQUIRED)
    /// How many the top row takes.
    Q_PROPERTY(int maxChildCount MEMBER maxChildCount)
    /// The unit's place in its course, from 0; -1 until the page has been given its unit.
    Q_PROPERTY(int unitLevel READ UnitLevel NOTIFY unitLevelChanged)

public:
    int UnitLevel() const { return unitLevel; }
    void SetUnitLevel(int level);

Q_SIGNALS:
    void unitLevelChanged();

protected:
    explicit CoursePageView(int maxChildCount) : maxChildCount(maxChildCount) {}

    /// The one at `index` in reading order.
    template <class Element>
    Element* CreateInRow(int index)
    {
        QQuickItem* row = index < maxChildCount ? contentsContainerTopRow : contentsContainerBottomRow;
        return SceneObjectExtensions::CreateChild<Element>(row, contentButtonTemplate);
    }

    QQuickItem* contentsContainerTopRow = nullptr;
    QQuickItem* contentsContainerBottomRow = nullptr;

private:
    QQmlComponent* contentButtonTemplate = nullptr;
    Label* placeholderUnitName = nullptr;
    int maxChildCount;
    int unitLevel = -1;
};

} // namespace Quillby
