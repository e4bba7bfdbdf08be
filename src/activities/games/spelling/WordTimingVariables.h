/*
 * Ties the names of the word-timing game's variables to typed members, in one struct for the
 * game's machine and one for its loop. WordTimingActivity fills the game's struct once, in
 * Initialize, and keeps the loop's struct so that it can publish a new word at each LoopStart.
 */
#pragma once

// The variables of the word-timing game's two machines.

#include "activities/framework/GameVariables.h"

namespace Quillby {

namespace WordTimingDefines {
inline constexpr auto WORDS = "words";
inline constexpr auto CORRECT_WORD = "correctWord";
inline constexpr auto WORD_AUDIO = "wordAudio";
inline constexpr auto RECAP_SINGLE_WORD_AUDIO = "recapSingleWordAudio";
inline constexpr auto RECAP_MULTIPLE_WORDS_AUDIO = "recapMultipleWordsAudio";
inline constexpr auto ROUND_COMPLETE_AUDIO = "roundCompleteAudio";
inline constexpr auto ROUNDS = "rounds";
} // namespace WordTimingDefines

struct WordTimingGameVariables : SpokenGameVariables {
    using SpokenGameVariables::SpokenGameVariables;

    Value<AudioClip> RecapSingleWord = Bind(WordTimingDefines::RECAP_SINGLE_WORD_AUDIO);
    Value<AudioClip> RecapMultipleWords = Bind(WordTimingDefines::RECAP_MULTIPLE_WORDS_AUDIO);
    Value<AudioClip> RoundComplete = Bind(WordTimingDefines::ROUND_COMPLETE_AUDIO);
    Value<int> Rounds = Bind(WordTimingDefines::ROUNDS);
    // The loop's struct binds the same property name, and Initialize sets both to the same time;
    // change one and the other must follow.
    Value<float> DoneAudioTime = Bind(StateMachineDefines::Property::DONE_AUDIO_TIME);
};

struct WordTimingLoopVariables : ResponseLoopVariables {
    using ResponseLoopVariables::ResponseLoopVariables;

    /// The target is always last.
    Array<QString> Words = Bind(WordTimingDefines::WORDS);
    // Equal to the last entry of `Words`, as LoopStart sets both from one string.
    Value<QString> CorrectWord = Bind(WordTimingDefines::CORRECT_WORD);
    Value<AudioClip> WordAudio = Bind(WordTimingDefines::WORD_AUDIO);
    Value<float> DoneAudioTime = Bind(StateMachineDefines::Property::DONE_AUDIO_TIME);
};

} // namespace Quillby
