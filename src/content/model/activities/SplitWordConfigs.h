#pragma once

#include "content/model/activities/ActivityConfig.h"
#include "content/model/words/WordJoins.h"

// Configurations of the games in which the child finds the missing half of a word.

namespace Quillby {

class BoardBurstActivityConfig : public DistractorActivityConfig {};

class PuzzleActivityConfig : public ResponseActivityConfig, public IUnfitWords {
public:
    void Describe(AssetFields& fields) override;
};

class SplitUnscrambleActivityConfig : public DistractorActivityConfig {};

} // namespace Quillby
