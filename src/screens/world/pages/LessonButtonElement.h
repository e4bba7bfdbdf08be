#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "screens/world/pages/MapButtonElement.h"

namespace Quillby {

/// The flower that stands for a lesson, with the lesson's label or picture at its heart.
class LessonButtonElement : public MapButtonElement {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quillby::Label* text MEMBER text REQUIRED)
    Q_PROPERTY(Quillby::Label* topText MEMBER topText REQUIRED)
    Q_PROPERTY(Quillby::Label* bottomText MEMBER bottomText REQUIRED)
    Q_PROPERTY(Quillby::SceneObject* splitTextBackground MEMBER splitTextBackground REQUIRED)
    Q_PROPERTY(Quillby::Picture* icon MEMBER icon REQUIRED)
    Q_PROPERTY(Quillby::Picture* pinkFlower MEMBER pinkFlower REQUIRED)
    Q_PROPERTY(Quillby::Picture* whiteFlower MEMBER whiteFlower REQUIRED)
    Q_PROPERTY(bool selected READ IsSelected NOTIFY selectedChanged)

public:
    using MapButtonElement::MapButtonElement;

    /// A label such as "ab/cd" is shown on two lines.
    void SetLessonButtonText(const QString& value);
    void SetLessonButtonIcon(const Sprite& sprite);
    void SetLessonButtonPetalsPink(bool pink);
    void SetLessonButtonUnlocked(bool on);
    /// Marks it as the lesson whose cards are shown.
    void SetLessonButtonInteractive(bool on);

    bool IsSelected() const { return selected; }

Q_SIGNALS:
    void selectedChanged();

private:
    enum class Face { Icon, OneLine, TwoLines };
    void Show(Face face);

    Label* text = nullptr;
    Label* topText = nullptr;
    Label* bottomText = nullptr;
    SceneObject* splitTextBackground = nullptr;
    Picture* icon = nullptr;
    Picture* pinkFlower = nullptr;
    Picture* whiteFlower = nullptr;
    bool selected = false;
};

} // namespace Quillby
