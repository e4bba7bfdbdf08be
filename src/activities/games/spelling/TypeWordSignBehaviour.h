/*
 * Switches a picture between a neutral, a correct and an incorrect sprite on request.
 */
#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/ui/Picture.h"

namespace Quillby {

/// Shows the verdict on a typed word, on the picture that carries it.
class TypeWordSignBehaviour : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl defaultSprite MEMBER defaultSprite REQUIRED)
    Q_PROPERTY(QUrl correctSprite MEMBER correctSprite REQUIRED)
    Q_PROPERTY(QUrl incorrectSprite MEMBER incorrectSprite REQUIRED)

public:
    Q_INVOKABLE void SetDefaultSprite() { Show(defaultSprite); }
    Q_INVOKABLE void SetCorrectSprite() { Show(correctSprite); }
    Q_INVOKABLE void SetIncorrectSprite() { Show(incorrectSprite); }

protected:
    // The picture is looked up on this behaviour's own object, so a sprite requested before Awake
    // is not shown.
    void Awake() override { spriteRenderer = Object()->GetComponent<Picture>(); }

private:
    void Show(const Sprite& sprite)
    {
        // The pointer clears itself when the picture is destroyed, and later requests then do
        // nothing.
        if (spriteRenderer)
            spriteRenderer->SetSprite(sprite);
    }

    Sprite defaultSprite;
    Sprite correctSprite;
    Sprite incorrectSprite;
    QPointer<Picture> spriteRenderer;
};

} // namespace Quillby
