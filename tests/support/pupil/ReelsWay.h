#pragma once

#include "support/pupil/Pupil.h"

namespace Quillby::ReelsWay {

/// Turns the reels, from the left, until they show the spoken word. A clumsy pupil swipes them, and backwards.
Way Spell();

} // namespace Quillby::ReelsWay
