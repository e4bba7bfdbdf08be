#pragma once

#include "support/pupil/Pupil.h"

namespace Quillby::CatchWay {

/// Waits for the start of the spoken word to ride by, and taps it.
Way Onset();

} // namespace Quillby::CatchWay
