#pragma once

#include "activities/games/slide/SlideGame.h"

namespace Quillby {

/// Shows pictured words in pieces, each with the same letter taken out.
class SlideSnailJigsawActivity : public ACTIVITY_BASE(SlideGame<DragAndDropSpecifiedActivityConfig>) {
    Q_OBJECT
    QML_ELEMENT

public:
    void LoopStart(int currentIndex) override;

private:
    void Initialize(const DragAndDropSpecifiedActivityConfig& config) override;

    std::optional<SlideSnailJigsawLoopVariables> loopVariables;
    WordList shuffledWordList;
    QChar dragLetter;
};

} // namespace Quillby
