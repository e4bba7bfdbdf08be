#pragma once

#include "screens/freeplay/FreePlayContentView.h"

namespace Quillby {

/// One tab of free play. The template gives it its inactive colours, and leaves its contents hidden.
class FreePlayTabButton : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    /// The screen's title, which repeats the active tab's text.
    Q_PROPERTY(Quillby::Label* viewTitle MEMBER viewTitle REQUIRED)
    Q_PROPERTY(Quillby::Graphic* background MEMBER background REQUIRED)
    Q_PROPERTY(Quillby::Label* tabText MEMBER tabText REQUIRED)
    Q_PROPERTY(Quillby::FreePlayContentView* tabContentsContainer MEMBER tabContentsContainer REQUIRED)
    Q_PROPERTY(Quillby::Button* tabButton MEMBER tabButton REQUIRED)
    Q_PROPERTY(Kind tabType MEMBER tabType REQUIRED)

public:
    /// FreePlayTab, for templates.
    enum Kind { Games, Music, Book, Rewards };
    Q_ENUM(Kind)

    Button* TabButton() const { return tabButton; }
    FreePlayTab TabType() const { return static_cast<FreePlayTab>(tabType); }
    FreePlayContentView* TabContentsContainer() const { return tabContentsContainer; }

    void PopulateTab(std::vector<std::shared_ptr<CourseDefinition>> courses, std::shared_ptr<Profile> profile);
    void ActivateTab();
    void DeactivateTab();

private:
    Label* viewTitle = nullptr;
    Graphic* background = nullptr;
    Label* tabText = nullptr;
    FreePlayContentView* tabContentsContainer = nullptr;
    Button* tabButton = nullptr;
    Kind tabType = Games;
    QColor backgroundInactiveColor;
    QColor textInactiveColor;
};

} // namespace Quillby
