#pragma once

#include "content/model/words/PhonicsPair.h"
#include "engine/ui/Label.h"

namespace Quillby {

/// One question of the conveyor game.
struct FallingObjectSortAnswersData {
    /// The onsets, in the order in which they ride.
    std::vector<PhonicsPair> answers;
    /// The rime.
    PhonicsPair splitAnswer;
    int correctAnswerIndex = 0;
};

/// Shows the rime of the word being asked for. The graph fills `answerText` once the onset has been caught.
class RhinoCatchOnScreenWord : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quillby::Label* answerText MEMBER answerText REQUIRED)
    Q_PROPERTY(Quillby::Label* questionText MEMBER questionText REQUIRED)

public:
    void Setup(const FallingObjectSortAnswersData& question)
    {
        Clear();
        questionText->SetText(question.splitAnswer.letters);
    }

    Q_INVOKABLE void Clear()
    {
        answerText->SetText({});
        questionText->SetText({});
    }

private:
    QPointer<Label> answerText;
    QPointer<Label> questionText;
};

} // namespace Quillby
