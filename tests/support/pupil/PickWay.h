#pragma once

// Picking one of several answers, by a tap or by carrying it to the drop zone.

#include "support/pupil/Pupil.h"

namespace Quillby::PickWay {

using Rule = std::function<bool(const Pupil& pupil, const Sight::Thing& choice)>;

/// Picks a choice that `isRight`. A slip is noted as a miss of the last word or sound heard, or of `missed`.
Way By(Rule isRight, std::optional<QString> missed = {});

/// The word, picture or letter that was spoken last.
Way Spoken();
/// The part that makes the spoken word with a part that is shown: on the side where the gap is, if there is a gap.
Way MissingPart();

} // namespace Quillby::PickWay
