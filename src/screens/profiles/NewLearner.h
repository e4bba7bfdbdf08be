#pragma once

#include "engine/async/Task.h"

namespace Quillby {

struct Profile;

namespace NewLearner {

/// Creates the learner on the backend and activates the slot that this fills. Yields the stored record, or null after
/// a failure, for which the request has shown its dialog.
Task<std::shared_ptr<Profile>> CreateAndActivate(std::shared_ptr<Profile> requested);

} // namespace NewLearner
} // namespace Quillby
