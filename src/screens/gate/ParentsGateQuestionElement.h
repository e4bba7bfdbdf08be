#pragma once

#include "engine/ui/Label.h"

namespace Quillby {

/// A question and its answer, for a gate template that shows them side by side.
class ParentsGateQuestionElement : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quillby::Label* questionText MEMBER questionText REQUIRED)
    Q_PROPERTY(Quillby::Label* answeredText MEMBER answeredText REQUIRED)

public:
    Label* QuestionText() const { return questionText; }
    Label* AnsweredText() const { return answeredText; }

private:
    Label* questionText = nullptr;
    Label* answeredText = nullptr;
};

} // namespace Quillby
