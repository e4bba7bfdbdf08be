#pragma once

#include "content/model/activities/ActivityConfig.h"

// Configurations of the games in which the child finds the missing half of a word.

namespace Quillby {

class BoardBurstActivityConfig : public DistractorActivityConfig {};

class PuzzleActivityConfig : public ResponseActivityConfig {};

class SplitUnscrambleActivityConfig : public DistractorActivityConfig {};

} // namespace Quillby
