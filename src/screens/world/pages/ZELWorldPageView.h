#pragma once

#include "screens/world/pages/CoursePageView.h"
#include "screens/world/pages/ZELContentButtonElement.h"

namespace Quillby {

/// A page of the spelling course: one bench or dumpster a lesson.
class ZELWorldPageView : public CoursePageView {
    Q_OBJECT
    QML_ELEMENT
    /// Staggers the two rows on a very wide screen.
    Q_PROPERTY(int superWidePadding MEMBER superWidePadding)
    /// Whether the unit lies in the alley rather than the garden.
    Q_PROPERTY(bool isAlley READ IsAlley NOTIFY unitLevelChanged)

public:
    /// The first unit that lies in the alley.
    static constexpr int DUMPSTER_LEVEL = 5;

    ZELWorldPageView() : CoursePageView(2) {}

    bool IsAlley() const { return UnitLevel() >= DUMPSTER_LEVEL; }
    ZELContentButtonElement* CreateContentButton(int index) { return CreateInRow<ZELContentButtonElement>(index); }

protected:
    void Awake() override;

private:
    void PadRows();

    int superWidePadding = 300;
};

} // namespace Quillby
