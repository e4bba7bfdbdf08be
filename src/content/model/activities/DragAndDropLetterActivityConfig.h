#pragma once

#include "content/model/activities/ActivityConfig.h"

namespace Quillby {

/// A word to unscramble, with the tiles offered for it.
struct WordDistractorsPair {
    WordPtr word;
    /// The word's parts in order.
    QStringList wordBreakdown;
    /// The parts to drag in, written as in the breakdown, and extra tiles. A "." in a tile is a mark that takes part
    /// in matching but is never shown.
    QStringList distractors;

    void Describe(AssetFields& fields);
};

/// The unscramble game: two rounds of words, each followed by a recap of those that were missed.
class DragAndDropLetterActivityConfig : public ResponseActivityConfig {
public:
    using WordDistractorsPair = Quillby::WordDistractorsPair;

    std::vector<WordDistractorsPair> wordDistractorsPairsFirstRound;
    std::vector<WordDistractorsPair> wordDistractorsPairsSecondRound;
    WordList wordsSecondRound;
    bool isFirstSceneVersion = false;
    AudioClip recapOneAudio;
    AudioClip recapMoreAudio;

    void UpdateValues(const ActivityConfigData& data) override;
    void Describe(AssetFields& fields) override;
};

} // namespace Quillby
