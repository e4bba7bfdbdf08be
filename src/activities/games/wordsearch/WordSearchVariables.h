/*
 * Binds the word search's variable names to typed members, in one struct for the game and one for
 * the loop. The members are bound as a struct is constructed, after its base, so making one is
 * enough before setting values.
 */
#pragma once

// The variables of the word search's two machines.

#include "activities/framework/GameVariables.h"

namespace Quillby {

namespace WordSearchDefines {
// The name is the link to the variable, so it must change together with whatever looks it up.
inline constexpr auto LETTER_GRID = "letterGrid";
inline constexpr auto DEBUG_GRID = "debugGrid";
inline constexpr auto WORD_LIST = "wordList";
inline constexpr auto WORD_AUDIO_ARRAY = "wordAudioArray";
inline constexpr auto WORD_LOCATION_ARRAY = "wordLocationArray";
} // namespace WordSearchDefines

struct WordSearchGameVariables : SpokenGameVariables {
    using SpokenGameVariables::SpokenGameVariables;

    Array<QString> LetterGrid = Bind(WordSearchDefines::LETTER_GRID);
    Value<QString> DebugGrid = Bind(WordSearchDefines::DEBUG_GRID);
    Array<QString> Words = Bind(WordSearchDefines::WORD_LIST);
};

// The three arrays are parallel: entry i of each belongs to the same word. The word list has the
// same name here as in the game's variables, and both are set.
struct WordSearchLoopVariables : ResponseLoopVariables {
    using ResponseLoopVariables::ResponseLoopVariables;

    Array<QString> Words = Bind(WordSearchDefines::WORD_LIST);
    Array<AudioClip> WordAudio = Bind(WordSearchDefines::WORD_AUDIO_ARRAY);
    Array<Vector2> WordLocations = Bind(WordSearchDefines::WORD_LOCATION_ARRAY);
};

} // namespace Quillby
