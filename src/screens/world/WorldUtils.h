#pragma once

#include "content/model/catalogue/CourseDefinition.h"
#include "engine/base/Types.h"

namespace Quillby {

struct Profile;

/// The map's shared pictures, and what free play asks about an item.
namespace WorldUtils {

Sprite GetRandomCarColour();
Sprite GetBookIcon();
Sprite GetVideoIcon();
Sprite GetReviewIcon();
/// The picture on an item's card: that of its kind, or an activity's own thumbnail.
Sprite GetCardIcon(const ContentDefinition& definition);

/// In free play a game is locked until the learner has completed one of its type in the course, and a reward until
/// enough units are complete. Nothing else is ever locked.
bool IsContentLocked(const ContentDefinition& definition, const CourseDefinition& course, const Profile& profile);
/// Whether the item's whole lesson is on the device. A reward of the course always counts as present.
Task<bool> IsContentDownloaded(std::shared_ptr<ContentDefinition> definition, std::shared_ptr<CourseDefinition> course);

} // namespace WorldUtils

} // namespace Quillby
