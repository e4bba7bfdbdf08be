#pragma once

// Joining a piece to the rest of its word. No answer can be wrong, so the pupil checks the game instead: it gives up
// unless the word that it is then told is the one that it sees.

#include "support/pupil/Pupil.h"

namespace Quillby::JoinWay {

/// Carries a piece to the gap, or taps one that cannot be carried.
Way Blend();

} // namespace Quillby::JoinWay
