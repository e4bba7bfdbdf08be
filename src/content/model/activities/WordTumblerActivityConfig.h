#pragma once

#include "content/model/activities/ActivityConfig.h"
#include "content/model/words/WordJoins.h"

namespace Quillby {

/// The game of reels that are turned to spell a word.
class WordTumblerActivityConfig : public ActivityConfig, public ICorrectAudio, public IUnfitWords {
public:
    /// The most segments a reel holds. The game works it out at every start.
    int numberOfWordsInTumbler = 0;
    /// Their parts only pad the reels.
    WordList incorrectWords;

    void Describe(AssetFields& fields) override;
};

} // namespace Quillby
