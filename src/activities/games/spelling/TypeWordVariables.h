/*
 * Names and binds the variables through which the typing activity feeds its game and loop
 * machines.
 */
#pragma once

// The variables of the typing games' two machines.

#include "activities/framework/GameVariables.h"

namespace Quillby {

namespace TypeWordDefines {
inline constexpr auto WORD = "word";
inline constexpr auto WORD_AUDIO = "wordAudio";
inline constexpr auto REPEAT_SINGLE_WORD_AUDIO = "repeatSingleWordAudio";
inline constexpr auto REPEAT_MULTIPLE_WORDS_AUDIO = "repeatMultipleWordsAudio";
} // namespace TypeWordDefines

// Filled once, when the activity initializes.
struct TypeWordGameVariables : SpokenGameVariables {
    using SpokenGameVariables::SpokenGameVariables;

    Value<AudioClip> RepeatSingleWord = Bind(TypeWordDefines::REPEAT_SINGLE_WORD_AUDIO);
    Value<AudioClip> RepeatMultipleWords = Bind(TypeWordDefines::REPEAT_MULTIPLE_WORDS_AUDIO);
};

// The word pair is overwritten for each word asked, while the two cue times are set only once.
struct TypeWordLoopVariables : ResponseLoopVariables {
    using ResponseLoopVariables::ResponseLoopVariables;

    Value<QString> Word = Bind(TypeWordDefines::WORD);
    Value<AudioClip> WordAudio = Bind(TypeWordDefines::WORD_AUDIO);
    // In seconds from the start of the introduction; the time below is counted from this cue.
    Value<float> DoneAudioTime = Bind(StateMachineDefines::Property::DONE_AUDIO_TIME);
    Value<float> SayItAudioTime = Bind(StateMachineDefines::Property::SAY_IT_AUDIO_TIME);
};

} // namespace Quillby
