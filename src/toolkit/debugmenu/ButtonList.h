#pragma once

#include "engine/ui/Button.h"
#include "toolkit/hierarchy/HierarchyBehaviour.h"

namespace Quillby {

/// A list of buttons, cloned from a template under the list's own object.
class ButtonList : public HierarchyBehaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* actionButtonTemplate MEMBER actionButtonTemplate REQUIRED)

public:
    Button* AddButton(const QString& text, const Callback<>& onClick);
    void Clear();

private:
    Template* actionButtonTemplate = nullptr;
};

} // namespace Quillby
