/*
 * Hands out the add button and the text of an empty card, both set by QML; the card knows neither
 * its slot nor what a click does, which SelectProfileController decides.
 */
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "toolkit/hierarchy/HierarchyBehaviour.h"

namespace Quillby {

/// The card of a slot without a learner.
class EmptyProfileElement : public HierarchyBehaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quillby::Button* adProfileButton MEMBER adProfileButton REQUIRED)
    Q_PROPERTY(Quillby::Label* addProfileText MEMBER addProfileText REQUIRED)

public:
    Button* AddProfileButton() const { return adProfileButton; }
    Label* AddProfileText() const { return addProfileText; }

private:
    Button* adProfileButton = nullptr;
    Label* addProfileText = nullptr;
};

} // namespace Quillby
