#pragma once

#include "engine/scene/SceneObject.h"

namespace Quillby {

/// Fades and switches everything under it at once. In a template its alpha is `opacity`.
class CanvasGroup : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    /// When false, the controls inside still take the pointer but do nothing.
    Q_PROPERTY(bool interactable READ IsInteractable WRITE SetInteractable NOTIFY interactableChanged)
    /// When false, the pointer passes through everything inside.
    Q_PROPERTY(bool blocksRaycasts READ BlocksRaycasts WRITE SetBlocksRaycasts NOTIFY enabledChanged)

public:
    using SceneObject::SceneObject;

    /// False when any group that holds `object` is not interactable.
    static bool AllowsInteraction(const SceneObject& object);

    float Alpha() const { return static_cast<float>(opacity()); }
    void SetAlpha(float alpha) { setOpacity(alpha); }
    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value);
    bool BlocksRaycasts() const { return isEnabled(); }
    void SetBlocksRaycasts(bool blocks) { setEnabled(blocks); }

Q_SIGNALS:
    void interactableChanged();

private:
    bool interactable = true;
};

} // namespace Quillby
