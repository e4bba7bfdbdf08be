/*
 * Holds the variable names in two groups, one for choosing whole words and one for completing a
 * word from its parts. A name must change together with whatever looks it up.
 */
#pragma once

// The names of the word-select games' loop variables.

namespace Quillby {

namespace WordSelectDefines {
inline constexpr auto CORRECT_WORD = "correctWord";
inline constexpr auto CORRECT_WORD_AUDIO = "correctWordAudio";
// Words and their audio travel in separate arrays matched by position, so both must be filled from
// the same list in the same order.
inline constexpr auto WORDS_ARRAY = "wordsArray";
inline constexpr auto WORDS_AUDIO_ARRAY = "wordsAudioArray";
inline constexpr auto WRONG_WORDS_ARRAY = "wrongWordsArray";
inline constexpr auto WRONG_WORDS_AUDIO_ARRAY = "wrongWordsAudioArray";
inline constexpr auto WORDS_IN_ROUND = "wordsInRound";
} // namespace WordSelectDefines

namespace WordSelectBridgeBuilderDefines {
// Answers are the parts offered, and the question is the part already in place.
inline constexpr auto ANSWERS_ARRAY = "answersArray";
inline constexpr auto ANSWERS_AUDIO_ARRAY = "answersAudioArray";
inline constexpr auto QUESTION_LETTERS = "questionLetters";
inline constexpr auto QUESTION_AUDIO = "questionAudio";
inline constexpr auto CORRECT_ANSWER_INDEX = "correctAnswerIndex";
inline constexpr auto IS_QUESTION_ON_LEFT = "isQuestionOnLeft";
} // namespace WordSelectBridgeBuilderDefines

} // namespace Quillby
