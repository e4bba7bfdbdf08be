#pragma once

#include "activities/framework/SingleActivity.h"
#include "activities/games/spelling/UnscrambleVariables.h"
#include "content/model/activities/DragAndDropLetterActivityConfig.h"

namespace Quillby {

/// Shows a word with parts blanked out, and tiles to drag into the blanks. Each of its one or two rounds has its own
/// words, and is followed by a recap of those that were missed.
class UnscrambleActivity : public ACTIVITY_OF(DragAndDropLetterActivityConfig) {
    Q_OBJECT
    QML_ELEMENT

public:
    /// The index is a position in the round or, during a recap, in the recap.
    void LoopStart(int index) override;
    /// A recap's words earn no stars.
    void LoopEnd(int index) override;

    /// Rounds count from 1.
    Q_INVOKABLE void StartRound(int currentRound);
    Q_INVOKABLE void StartRecap();
    /// Reports a miss of the word at this position. During a recap, the recap grows by it.
    Q_INVOKABLE void AddRecapWordIndex(int wordIndex);

private:
    void Initialize(const DragAndDropLetterActivityConfig& config) override;
    void ShuffleRound(std::vector<WordDistractorsPair> pairs);
    void GetSchemaLetterVariables(int index);
    /// The index into the round's words that a position stands for; negative for none.
    int WordIndexAt(int position) const { return isInRecap ? recapWordIndeces.value(position, -1) : position; }

    std::optional<UnscrambleLoopVariables> loopVariables;
    std::vector<WordDistractorsPair> roundShuffledCorrectWords;
    QList<int> recapWordIndeces;
    bool isInRecap = false;
    int currentIndex = 0;
};

} // namespace Quillby
