#pragma once

// The ways of the alphabet games in which letters, sounds and pictures are matched.

#include "support/pupil/Pupil.h"

namespace Quillby::AlphabetWay {

/// Taps a picture whose word has the sound that was asked for.
Way HuntSound();
/// Carries the letter that is both shown and spoken.
Way MatchLetter();
/// Carries the picture to the place that bears its first letter.
Way SortBySound();
/// Tells from the board which game of a review this is, and plays it.
Way Review();

} // namespace Quillby::AlphabetWay
