#pragma once

#include "activities/review/AbstractMultiGame.h"

namespace Quillby {

/// The review at the end of an alphabet unit: a chain of short games over its letters, planned for the active learner.
class ReviewActivity : public AbstractMultiGame {
    Q_OBJECT
    QML_ELEMENT

public:
    using AbstractMultiGame::AbstractMultiGame;

    /// Throws when the configuration's name is not that of a unit of the course.
    void Initialize(std::shared_ptr<ReviewConfig> config) override;
    /// Throws: a single game's configuration gives a review nothing to play.
    void Initialize(std::shared_ptr<ActivityConfig> config) override;
};

} // namespace Quillby
