/*
 * Names the word tumbler's variables and binds them to typed members for its loop.
 * WordTumblerActivity fills the lists and the response clip once, in Initialize, and replaces only
 * the current word and its clip at each LoopStart. The game's machine needs nothing beyond the
 * spoken games' variables.
 */
#pragma once

// The names and binders of the word tumbler's variables.

#include "activities/framework/GameVariables.h"

namespace Quillby {

namespace WordTumblerDefines {
inline constexpr auto CORRECT_WORD = "correctWord";
inline constexpr auto CORRECT_WORD_AUDIO = "correctWordAudio";
inline constexpr auto WORDS_ARRAY = "wordsArray";
inline constexpr auto WORDS_AUDIO_ARRAY = "wordsAudioArray";
inline constexpr auto LEFT_WORDS_ARRAY = "leftWordsArray";
inline constexpr auto MIDDLE_LEFT_WORDS_ARRAY = "middleLeftWordsArray";
inline constexpr auto MIDDLE_RIGHT_WORDS_ARRAY = "middleRightWordsArray";
inline constexpr auto RIGHT_WORDS_ARRAY = "rightWordsArray";
inline constexpr auto CORRECT_RESPONSE_AUDIO = "correctAudio";
} // namespace WordTumblerDefines

using WordTumblerGameVariables = SpokenGameVariables;

struct WordTumblerLoopVariables : Binder {
    using Binder::Binder;

    Value<QString> CorrectWord = Bind(WordTumblerDefines::CORRECT_WORD);
    Value<AudioClip> CorrectWordAudio = Bind(WordTumblerDefines::CORRECT_WORD_AUDIO);
    // `Words` and `WordsAudio` are set from the same list, so the clip at an index belongs to the
    // word there.
    Array<QString> Words = Bind(WordTumblerDefines::WORDS_ARRAY);
    Array<AudioClip> WordsAudio = Bind(WordTumblerDefines::WORDS_AUDIO_ARRAY);
    Array<QString> LeftWords = Bind(WordTumblerDefines::LEFT_WORDS_ARRAY);
    Array<QString> MiddleLeftWords = Bind(WordTumblerDefines::MIDDLE_LEFT_WORDS_ARRAY);
    // Filled only for the double tumbler, and empty when there are three reels; `RightWords` holds
    // the last reel in both cases.
    Array<QString> MiddleRightWords = Bind(WordTumblerDefines::MIDDLE_RIGHT_WORDS_ARRAY);
    Array<QString> RightWords = Bind(WordTumblerDefines::RIGHT_WORDS_ARRAY);
    Value<AudioClip> CorrectResponseAudio = Bind(WordTumblerDefines::CORRECT_RESPONSE_AUDIO);
};

} // namespace Quillby
