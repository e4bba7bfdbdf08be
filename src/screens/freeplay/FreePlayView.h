#pragma once

#include "engine/ui/Button.h"
#include "screens/freeplay/FreePlayTabButton.h"
#include "toolkit/hierarchy/HierarchyBehaviour.h"

namespace Quillby {

/// The frame of free play: the way back, and the tabs, each of which knows its shelves.
class FreePlayView : public HierarchyBehaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quillby::Button* backButton MEMBER backButton REQUIRED)
    Q_PROPERTY(QQmlListProperty<Quillby::FreePlayTabButton> tabButtons READ TabButtonList)

public:
    Button* BackButton() const { return backButton; }
    const QList<FreePlayTabButton*>& TabButtons() const { return tabButtons; }

private:
    QQmlListProperty<FreePlayTabButton> TabButtonList() { return {this, &tabButtons}; }

    Button* backButton = nullptr;
    QList<FreePlayTabButton*> tabButtons;
};

} // namespace Quillby
