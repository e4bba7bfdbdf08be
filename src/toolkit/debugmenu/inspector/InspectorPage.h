/*
 * Declares a tab page that steers a stack of inspector views from four buttons, and owns the shelf
 * of objects that code fills through Shelf().
 */
#pragma once

#include "toolkit/debugmenu/AbstractDebugMenuTabPage.h"
#include "toolkit/debugmenu/inspector/InspectorStack.h"

namespace Quillby {

/// Browses the live scene and the shelf, and looks inside objects through Qt's meta-objects.
class InspectorPage : public AbstractDebugMenuTabPage {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quillby::InspectorTemplates* builtInTemplates MEMBER builtInTemplates REQUIRED)
    Q_PROPERTY(Quillby::InspectorStack* stack MEMBER stack REQUIRED)
    Q_PROPERTY(Quillby::Button* homeButton MEMBER homeButton REQUIRED)
    Q_PROPERTY(Quillby::Button* backStackButton MEMBER backStackButton REQUIRED)
    Q_PROPERTY(Quillby::Button* sceneViewButton MEMBER sceneViewButton REQUIRED)
    Q_PROPERTY(Quillby::Button* shelfViewButton MEMBER shelfViewButton REQUIRED)

public:
    InspectorShelf& Shelf() { return shelf; }

protected:
    void Awake() override;
    // Clears the stack at each enable, so the page does not reopen on the views left from before.
    void OnEnable() override { stack->ClearStack(); }

private:
    // Held by value: a reference from Shelf() is valid for as long as the page lives.
    InspectorShelf shelf;
    InspectorTemplates* builtInTemplates = nullptr;
    InspectorStack* stack = nullptr;
    Button* homeButton = nullptr;
    Button* backStackButton = nullptr;
    Button* sceneViewButton = nullptr;
    Button* shelfViewButton = nullptr;
};

} // namespace Quillby
