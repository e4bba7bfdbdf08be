/*
 * Exposes the parts of an entry's template for WelcomeBackController to fill in and subscribe to.
 */
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "toolkit/hierarchy/HierarchyBehaviour.h"

namespace Quillby {

/// One learner's entry in the picker. The play-as text is a format that takes the name.
class WelcomeBackProfileView : public HierarchyBehaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quillby::Picture* avatar MEMBER avatar REQUIRED)
    Q_PROPERTY(Quillby::Label* profileName MEMBER profileName REQUIRED)
    Q_PROPERTY(Quillby::Button* playAsButton MEMBER playAsButton REQUIRED)
    Q_PROPERTY(Quillby::Label* playAsText MEMBER playAsText REQUIRED)

public:
    Picture* Avatar() const { return avatar; }
    Label* ProfileName() const { return profileName; }
    Button* PlayAsButton() const { return playAsButton; }
    // PopulateContent reads this label's text as the format and writes the result back, so the
    // template must supply text with a place for the name.
    Label* PlayAsText() const { return playAsText; }

private:
    // Null until the template assigns them.
    Picture* avatar = nullptr;
    Label* profileName = nullptr;
    Button* playAsButton = nullptr;
    Label* playAsText = nullptr;
};

} // namespace Quillby
