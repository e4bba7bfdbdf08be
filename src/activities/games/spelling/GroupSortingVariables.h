/*
 * Ties the C++ side of the sorting game to its state machines through named variables and events.
 * The activity fills the game variables once while it initializes, and the word variables anew for
 * each word.
 */
#pragma once

// The variables and events of the group-sorting game's two machines.

#include "activities/framework/GameVariables.h"

namespace Quillby {

namespace GroupSortingDefines {
// These strings are the keys by which the variables are bound, so a changed spelling here must be
// matched in the machines.
inline constexpr auto WORD = "word";
inline constexpr auto WORD_AUDIO = "wordAudio";
inline constexpr auto REPEAT_SINGLE_WORD_AUDIO = "repeatSingleWordAudio";
inline constexpr auto REPEAT_MULTIPLE_WORDS_AUDIO = "repeatMultipleWordsAudio";
inline constexpr auto ROUND_COMPLETE_AUDIO = "roundCompleteAudio";
inline constexpr auto ROUNDS = "rounds";

namespace Events {
// Sent to the loop machine after a tap, one for each verdict.
inline constexpr auto CORRECT_ANSWER = "CORRECT_ANSWER";
inline constexpr auto INCORRECT_ANSWER = "INCORRECT_ANSWER";
} // namespace Events
} // namespace GroupSortingDefines

// The base is constructed before these members, so their initializers can already call its Bind.
struct GroupSortingGameVariables : SpokenGameVariables {
    using SpokenGameVariables::SpokenGameVariables;

    Value<AudioClip> RepeatSingleWord = Bind(GroupSortingDefines::REPEAT_SINGLE_WORD_AUDIO);
    Value<AudioClip> RepeatMultipleWords = Bind(GroupSortingDefines::REPEAT_MULTIPLE_WORDS_AUDIO);
    Value<AudioClip> RoundComplete = Bind(GroupSortingDefines::ROUND_COMPLETE_AUDIO);
    Value<int> Rounds = Bind(GroupSortingDefines::ROUNDS);
    Value<float> GroupsAudioTime = Bind(StateMachineDefines::Property::GROUPS_AUDIO_TIME);
    // Counted from the groups cue, not from the start of the introduction.
    Value<float> SayItAudioTime = Bind(StateMachineDefines::Property::SAY_IT_AUDIO_TIME);
};

struct GroupSortingLoopVariables : ResponseLoopVariables {
    using ResponseLoopVariables::ResponseLoopVariables;

    Value<QString> Word = Bind(GroupSortingDefines::WORD);
    Value<AudioClip> WordAudio = Bind(GroupSortingDefines::WORD_AUDIO);
};

} // namespace Quillby
