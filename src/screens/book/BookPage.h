#pragma once

// One side of a book's paper. A template wires only the parts that it has.

#include "engine/audio/AudioClip.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"

namespace Quillby {

class BookPage : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quillby::Picture* image MEMBER image)
    Q_PROPERTY(Quillby::Graphic* background MEMBER background)
    Q_PROPERTY(Quillby::Label* text MEMBER text)

public:
    Picture* image = nullptr;
    Graphic* background = nullptr;
    Label* text = nullptr;
    AudioClip audioClip;
};

} // namespace Quillby
