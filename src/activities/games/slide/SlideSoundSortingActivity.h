#pragma once

#include "activities/games/slide/SlideGame.h"

namespace Quillby {

/// Shows a word that starts with one of two sounds, each of which has an area to drop it in. Area 0 is on the right.
class SlideSoundSortingActivity : public ACTIVITY_BASE(SlideGame<SoundSortingActivityConfig>) {
    Q_OBJECT
    QML_ELEMENT

public:
    void LoopStart(int currentIndex) override;

private:
    void Initialize(const SoundSortingActivityConfig& config) override;

    std::optional<SlideSoundSortingLoopVariables> loopVariables;
    WordList optionOneWords;
    WordList optionTwoWords;
    /// The area of the first option.
    int swapIndex = 0;
};

} // namespace Quillby
