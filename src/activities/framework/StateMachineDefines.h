/*
 * Gives one spelling to each variable and event name that passes between code and graph. The
 * binders hand the property names to Bind, and SingleActivity::Begin sends INITIALIZE to the game
 * machine. A string changed here no longer matches a graph that still uses the old one.
 */
#pragma once

// The names of the variables and events that the games' code and their graphs share.

#include <QString>

namespace Quillby::StateMachineDefines {

namespace Property {
inline constexpr auto INTRODUCTION_AUDIO = "introductionAudio";
// The string says "complete" where the constant says COMPLETED; the string is what counts for the
// match.
inline constexpr auto COMPLETED_AUDIO = "completeAudio";
inline constexpr auto ROUND_COMPLETED_AUDIO = "roundCompleteAudio";
inline constexpr auto RECAP_ONE_AUDIO = "recapOneAudio";
inline constexpr auto RECAP_MORE_AUDIO = "recapMoreAudio";
inline constexpr auto CURRENT_WORD_INDEX = "currentWordIndex";
inline constexpr auto WORDS_SIZE = "wordsSize";
// WordFamilyGameVariables fills this with the ending of the first word, and PREFIXES with one
// first letter for each word.
inline constexpr auto SUFFIX_TEXT = "suffixText";
inline constexpr auto PREFIXES = "prefixes";
inline constexpr auto WAIT_TIME = "waitTime";
inline constexpr auto ROUNDS = "totalRounds";
inline constexpr auto IS_FIRST_SCENE_VERSION = "isCatSceneVersion";
inline constexpr auto WORDS_IN_ROUND = "wordsInRound";
inline constexpr auto INSTANCES_OF_WORDS = "instancesOfWords";
inline constexpr auto ANSWERS_TO_END_ROUND = "answersToEndRound";
inline constexpr auto ARE_CORRECT_ANSWERS_SEQUENTIAL = "areCorrectAnswersSequential";
inline constexpr auto HELP_BUTTON = "helpButton";
inline constexpr auto DONE_AUDIO_TIME = "doneAudioTime";
inline constexpr auto SAY_IT_AUDIO_TIME = "sayItAudioTime";
inline constexpr auto GROUPS_AUDIO_TIME = "groupsAudioTime";
} // namespace Property

namespace Event {
inline constexpr auto INITIALIZE = "Initialize";
inline constexpr auto HELP = "Help";
} // namespace Event

} // namespace Quillby::StateMachineDefines
