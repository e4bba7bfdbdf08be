#pragma once

// Typing, sorting and searching for words.

#include "support/pupil/Pupil.h"

namespace Quillby::SpellingWay {

/// These take turns between the keyboard on the screen and a real one.
Way TypeSeen();
Way TypeHeard();

/// Taps the bin with the longest spelling that the spoken word has. In a spelling, "_" stands for any letter.
Way Sort();

/// Traces the listed words in the grid, from either end, and not in the order in which they are suggested.
Way Search();

} // namespace Quillby::SpellingWay
