#pragma once

#include "activities/games/slide/SlideGame.h"

namespace Quillby {

/// Builds the words of one family: every first letter is dealt at once, with the ending that they share.
class SlideMeerkatDrivingActivity : public ACTIVITY_BASE(SlideGame<DragAndDropActivityConfig>) {
    Q_OBJECT
    QML_ELEMENT

    void Initialize(const DragAndDropActivityConfig& config) override;
};

} // namespace Quillby
