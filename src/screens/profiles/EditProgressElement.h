#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "toolkit/hierarchy/HierarchyBehaviour.h"

namespace Quillby {

/// The row of a level picker: a button a level, and one that goes back to the first.
class EditProgressElement : public HierarchyBehaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* unitButtonTemplate MEMBER unitButtonTemplate REQUIRED)
    Q_PROPERTY(Quillby::SceneObject* unitButtonContainer MEMBER unitButtonContainer REQUIRED)
    Q_PROPERTY(Quillby::Button* resetButton MEMBER resetButton REQUIRED)

public:
    Button* ResetButton() const { return resetButton; }

    /// The new button and its caption.
    std::pair<Button*, Label*> CreateButton()
    {
        auto* button = SceneObjectExtensions::CreateChild<Button>(unitButtonContainer, unitButtonTemplate);
        return {button, button->GetComponentInChildren<Label>(true)};
    }

private:
    Template* unitButtonTemplate = nullptr;
    SceneObject* unitButtonContainer = nullptr;
    Button* resetButton = nullptr;
};

} // namespace Quillby
