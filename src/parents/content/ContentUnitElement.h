#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "toolkit/hierarchy/HierarchyBehaviour.h"

namespace Quillby {

class LessonIcon;
class UnitDefinition;

/// The row of one unit: which of its lessons are on the device, and the buttons that download and delete it.
class ContentUnitElement : public HierarchyBehaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quillby::Label* title MEMBER title REQUIRED)
    Q_PROPERTY(Quillby::SceneObject* lessonParent MEMBER lessonParent REQUIRED)
    Q_PROPERTY(Quillby::SceneObject* tickIcon MEMBER tickIcon REQUIRED)
    Q_PROPERTY(QQmlComponent* lessonIconTemplate MEMBER lessonIconTemplate REQUIRED)
    Q_PROPERTY(Quillby::Button* downloadButton MEMBER downloadButton REQUIRED)
    Q_PROPERTY(Quillby::Button* deleteButton MEMBER deleteButton REQUIRED)

public:
    Event<std::shared_ptr<UnitDefinition>> OnUnitDownload;
    Event<std::shared_ptr<UnitDefinition>> OnUnitDelete;

    void Init(std::shared_ptr<UnitDefinition> unit, const Sprite& backgroundIcon);
    /// Brings the ticks and the buttons up to date with the cache.
    Task<> SetDownloaded();

private:
    Label* title = nullptr;
    SceneObject* lessonParent = nullptr;
    SceneObject* tickIcon = nullptr;
    QQmlComponent* lessonIconTemplate = nullptr;
    Button* downloadButton = nullptr;
    Button* deleteButton = nullptr;
    QList<LessonIcon*> lessonIcons;
    std::shared_ptr<UnitDefinition> unitDefinition;
};

} // namespace Quillby
