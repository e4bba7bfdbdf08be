#pragma once

#include "content/model/activities/ChoiceConfigs.h"
#include "content/model/activities/SlideConfigs.h"

namespace Quillby {

/// The payload of a review: the short games it chains, played in the order of these fields.
class ReviewConfig : public NamedPayload<ContentType::Review> {
public:
    std::vector<std::shared_ptr<SoundSortingActivityConfig>> soundSortingConfigs;
    std::vector<std::shared_ptr<MultiSelectActivityConfig>> multiSelectConfigs;
    std::vector<std::shared_ptr<DragAndDropSpecifiedActivityConfig>> missingLetterConfigs;
    std::vector<std::shared_ptr<DragAndDropFailableActivityConfig>> letterMatchingConfigs;

    /// Every game, in playing order.
    std::vector<std::shared_ptr<ActivityConfig>> Configs() const;
    int GetWordCount() const;

    void Describe(AssetFields& fields);
};

} // namespace Quillby
