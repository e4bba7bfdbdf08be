#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "toolkit/hierarchy/HierarchyBehaviour.h"

namespace Quillby {

class LessonDefinition;

/// One lesson in a unit's row: its thumbnail or its label, and the device mark while it is on the device.
class LessonIcon : public HierarchyBehaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quillby::SceneObject* tick MEMBER tick REQUIRED)
    Q_PROPERTY(Quillby::SceneObject* splitTextSceneObject MEMBER splitTextSceneObject REQUIRED)
    Q_PROPERTY(Quillby::Picture* icon MEMBER icon REQUIRED)
    Q_PROPERTY(Quillby::Picture* backgroundIcon MEMBER backgroundIcon REQUIRED)
    Q_PROPERTY(Quillby::Label* title MEMBER title REQUIRED)
    Q_PROPERTY(Quillby::Label* topText MEMBER topText REQUIRED)
    Q_PROPERTY(Quillby::Label* bottomText MEMBER bottomText REQUIRED)

public:
    SceneObject* Tick() const { return tick; }

    /// A label such as "ap/ad" takes two lines.
    void Show(const LessonDefinition& lesson, const Sprite& background);

private:
    SceneObject* tick = nullptr;
    SceneObject* splitTextSceneObject = nullptr;
    Picture* icon = nullptr;
    Picture* backgroundIcon = nullptr;
    Label* title = nullptr;
    Label* topText = nullptr;
    Label* bottomText = nullptr;
};

} // namespace Quillby
