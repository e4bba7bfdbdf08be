/*
 * Names the loop variables through which the choice games hand words, pictures and sounds to their
 * graphs. The Knockout names for the word's audio and the two arrays also serve the seesaw,
 * through PieceLoopVariables, so changing one affects both games.
 */
#pragma once

// The names of the choice games' loop variables.

#include "activities/framework/WordFamilyVariables.h"

namespace Quillby {

namespace KnockoutDefines {
inline constexpr auto CORRECT_WORD = "correctWord";
inline constexpr auto CORRECT_WORD_AUDIO = "correctWordAudio";
inline constexpr auto WORDS_ARRAY = "wordsArray";
inline constexpr auto WORDS_AUDIO_ARRAY = "wordsAudioArray";
} // namespace KnockoutDefines

namespace LetterSelectDefines {
// Taken from the binder that uses them, so that each string is written in one place.
inline constexpr auto LETTERS_AUDIO_ARRAY = WordFamilyLoopVariables::LETTERS_AUDIO_ARRAY;
inline constexpr auto WORDS_AUDIO_ARRAY = WordFamilyLoopVariables::WORDS_AUDIO_ARRAY;
} // namespace LetterSelectDefines

namespace MultiSelectDefines {
inline constexpr auto ICONS_ARRAY = "iconsArray";
inline constexpr auto ICONS_AUDIO_ARRAY = "iconsAudioArray";
inline constexpr auto ANSWER_PHONEME_AUDIO = "answerPhonemeAudio";
} // namespace MultiSelectDefines

namespace SeesawDefines {
inline constexpr auto CORRECT_WORD_ARRAY = "correctWordArray";
} // namespace SeesawDefines

} // namespace Quillby
