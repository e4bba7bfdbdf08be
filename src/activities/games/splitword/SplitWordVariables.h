#pragma once

// The names and binders of the split-word games' variables.

#include "activities/framework/GameVariables.h"

namespace Quillby {

namespace PuzzleDefines {
inline constexpr auto PREFIX_WORD = "prefixWord";
inline constexpr auto PREFIX_WORD_AUDIO = "prefixWordAudio";
inline constexpr auto SUFFIX_WORD = "suffixWord";
inline constexpr auto SUFFIX_WORD_AUDIO = "suffixWordAudio";
inline constexpr auto CORRECT_WORD = "correctWord";
inline constexpr auto CORRECT_WORD_AUDIO = "correctWordAudio";
inline constexpr auto WORDS_ARRAY = "wordsArray";
inline constexpr auto WORDS_AUDIO_ARRAY = "wordsAudioArray";
} // namespace PuzzleDefines

namespace BoardBurstDefines {
inline constexpr auto CORRECT_WORD_ICON = "correctWordSprite";
} // namespace BoardBurstDefines

/// A game whose "wordsSize" is the number of its options, and whose rounds are counted apart.
struct SplitWordGameVariables : SpokenGameVariables {
    using SpokenGameVariables::SpokenGameVariables;

    Value<int> RoundsSize = Bind(StateMachineDefines::Property::ROUNDS);
};

struct SplitWordLoopVariables : ResponseLoopVariables {
    using ResponseLoopVariables::ResponseLoopVariables;

    Value<QString> PrefixWord = Bind(PuzzleDefines::PREFIX_WORD);
    Value<AudioClip> PrefixWordAudio = Bind(PuzzleDefines::PREFIX_WORD_AUDIO);
    Value<QString> SuffixWord = Bind(PuzzleDefines::SUFFIX_WORD);
    Value<AudioClip> SuffixWordAudio = Bind(PuzzleDefines::SUFFIX_WORD_AUDIO);
    Value<QString> CorrectWord = Bind(PuzzleDefines::CORRECT_WORD);
    Value<AudioClip> CorrectWordAudio = Bind(PuzzleDefines::CORRECT_WORD_AUDIO);
    Array<QString> Words = Bind(PuzzleDefines::WORDS_ARRAY);
    Array<AudioClip> WordsAudio = Bind(PuzzleDefines::WORDS_AUDIO_ARRAY);
};

/// What the board game's loop has besides.
struct BoardBurstLoopVariables : Binder {
    using Binder::Binder;

    Value<QUrl> IconSprite = Bind(BoardBurstDefines::CORRECT_WORD_ICON);
};

} // namespace Quillby
