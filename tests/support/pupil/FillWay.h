#pragma once

#include "support/pupil/Pupil.h"

namespace Quillby::FillWay {

/// Spells the spoken word from left to right, by tapping its pieces or by carrying them to the gaps.
Way Spell();

} // namespace Quillby::FillWay
