#pragma once

#include "activities/host/ActivityHost.h"
#include "content/model/catalogue/ItemDefinitions.h"

namespace Quillby {

class ReviewActivity;

/// Plays a review: loads its configuration and the review's template, runs the chain of games under one bar with a star
/// for each of their words, and closes with the celebration.
class ReviewState : public ActivityHost {
    Q_OBJECT

public:
    Task<> Initialize(std::shared_ptr<ReviewDefinition> definition);
    Task<> Initialize(std::shared_ptr<ReviewConfig> config);

private:
    void OnDestroy() override;
    void SetUp(Template* gameTemplate);
    void HandleOnComplete();
    void ToggleBackgroundAudio();

    std::shared_ptr<ReviewDefinition> reviewDefinition;
    std::shared_ptr<ReviewConfig> reviewConfig;
    QPointer<ReviewActivity> activity;
};

} // namespace Quillby
