#pragma once

#include "content/model/activities/ActivityType.h"
#include "content/model/catalogue/ContentDefinition.h"
#include "content/model/media/RewardConfig.h"

#include <QColor>

// The five kinds of playable item.

namespace Quillby {

class ActivityConfig;
class BookConfig;
class ReviewConfig;
class VideoConfig;

class VideoDefinition final : public TypedContentDefinition<VideoConfig, ContentType::Video> {};

class ReviewDefinition final : public TypedContentDefinition<ReviewConfig, ContentType::Review> {};

class ActivityDefinition final : public TypedContentDefinition<ActivityConfig, ContentType::Activity> {
public:
    ActivityType activityType = ActivityType::None;
    ActivitySubType activitySubType = ActivitySubType::None;

    /// The address of its game's template.
    QString TemplateKey() const { return Quillby::TemplateKey(activityType, activitySubType); }

    void Describe(AssetFields& fields) override;
};

class BookDefinition final : public TypedContentDefinition<BookConfig, ContentType::Book> {
public:
    QColor coverColor;

    void Describe(AssetFields& fields) override;
};

/// A small game earned by completing units. It belongs to a course, not a lesson, and counts as an activity.
class RewardDefinition final : public TypedContentDefinition<RewardConfig, ContentType::Activity> {
public:
    RewardType activityType = RewardType::None;
    /// Shown in its place while it is locked.
    QUrl presentIcon;
    /// The number of completed units that unlocks it.
    int unlockRequirement = 0;
    /// The number of steps its puzzle pieces are spread over.
    int progressCount = 0;

    void Describe(AssetFields& fields) override;
};

} // namespace Quillby
