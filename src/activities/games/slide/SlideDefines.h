#pragma once

// The names of the variables that the slide games share with their graphs.

#include "activities/framework/GameVariables.h"

namespace Quillby {

namespace SlideDefines {
inline constexpr auto FIRST_LETTER = "firstLetter";
inline constexpr auto FIRST_LETTER_AUDIO = "firstLetterAudio";
inline constexpr auto FIRST_REMAINING_LETTER = "firstRemainingLetter";
inline constexpr auto SECOND_REMAINING_LETTER = "secondRemainingLetter";
inline constexpr auto THIRD_REMAINING_LETTER = "thirdRemainingLetter";
inline constexpr auto REMAINING_LETTERS = "remainingLetters";
inline constexpr auto SHOW_LAST_REMAINING_LETTER = "showLastRemainingLetter";
inline constexpr auto REMAINING_LETTERS_AUDIO = "remainingLettersAudio";
inline constexpr auto WORD_AUDIO = "wordAudio";
inline constexpr auto CORRECT_WORD = "correctWord";
inline constexpr auto CORRECT_INDEX = "correctIndex";
inline constexpr auto CORRECT_WORD_AUDIO = "correctWordAudio";
inline constexpr auto CORRECT_WORD_ICON = "correctWordIcon";
inline constexpr auto WORDS_ARRAY = "wordsArray";
inline constexpr auto WORDS_AUDIO_ARRAY = "wordsAudioArray";
inline constexpr auto LETTERS_AUDIO_ARRAY = "lettersAudioArray";
inline constexpr auto AREAS_AUDIO = "areasAudio";
inline constexpr auto DRAG_TARGET_INDEX = "dragTargetIndex";
inline constexpr auto LETTERS_ARRAY = "lettersArray";
inline constexpr auto CORRECT_RESPONSE_AUDIO = ResponseLoopVariables::CORRECT_RESPONSE_AUDIO;
inline constexpr auto INCORRECT_RESPONSE_AUDIO = ResponseLoopVariables::INCORRECT_RESPONSE_AUDIO;
} // namespace SlideDefines

namespace DragAndDropDefines {
using SlideDefines::CORRECT_WORD;
using SlideDefines::CORRECT_WORD_AUDIO;
using SlideDefines::WORDS_ARRAY;
using SlideDefines::WORDS_AUDIO_ARRAY;
} // namespace DragAndDropDefines

namespace SoundSortingDefines {
inline constexpr auto LEFT_LETTER = "leftLetter";
inline constexpr auto RIGHT_LETTER = "rightLetter";
} // namespace SoundSortingDefines

} // namespace Quillby
