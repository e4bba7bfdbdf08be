#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/ui/Label.h"

namespace Quillby {

/// The chip that shows a word in the bin to which it was sorted.
class SortWordBehaviour : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quillby::Label* word MEMBER word REQUIRED)

public:
    QString WordText() const { return word->Text(); }

    void SetWord(const QString& text)
    {
        word->SetText(text);
        Object()->SetActive(true);
    }

private:
    Label* word = nullptr;
};

} // namespace Quillby
