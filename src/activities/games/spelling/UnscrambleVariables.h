#pragma once

// The variables of the unscramble game's two machines.

#include "activities/framework/GameVariables.h"

namespace Quillby {

namespace DragAndDropLetterDefines {
inline constexpr auto CORRECT_WORD_ARRAY = "correctWordArray";
inline constexpr auto CORRECT_WORD_POPUP_ARRAY = "correctWordPopupArray";
inline constexpr auto CORRECT_WORD = "correctWord";
inline constexpr auto CORRECT_WORD_AUDIO = "correctWordAudio";
inline constexpr auto WORDS_ARRAY = "wordsArray";
inline constexpr auto WORDS_AUDIO_ARRAY = "wordsAudioArray";
} // namespace DragAndDropLetterDefines

struct DragAndDropLetterVariables : SpokenGameVariables {
    using SpokenGameVariables::SpokenGameVariables;

    Value<AudioClip> RoundCompleted = Bind(StateMachineDefines::Property::ROUND_COMPLETED_AUDIO);
    Value<AudioClip> RecapOne = Bind(StateMachineDefines::Property::RECAP_ONE_AUDIO);
    Value<AudioClip> RecapMore = Bind(StateMachineDefines::Property::RECAP_MORE_AUDIO);
    Value<int> TotalRounds = Bind(StateMachineDefines::Property::ROUNDS);
    Value<bool> IsFirstSceneVersion = Bind(StateMachineDefines::Property::IS_FIRST_SCENE_VERSION);
    Value<float> DoneAudioTime = Bind(StateMachineDefines::Property::DONE_AUDIO_TIME);
    Value<float> SayItAudioTime = Bind(StateMachineDefines::Property::SAY_IT_AUDIO_TIME);
};

struct UnscrambleLoopVariables : ResponseLoopVariables {
    using ResponseLoopVariables::ResponseLoopVariables;

    /// The word's parts, with "_" for those to be dragged in; and the same without blanks.
    Array<QString> CorrectWordArray = Bind(DragAndDropLetterDefines::CORRECT_WORD_ARRAY);
    Array<QString> CorrectWordPopupArray = Bind(DragAndDropLetterDefines::CORRECT_WORD_POPUP_ARRAY);
    Value<QString> CorrectWord = Bind(DragAndDropLetterDefines::CORRECT_WORD);
    Value<AudioClip> CorrectWordAudio = Bind(DragAndDropLetterDefines::CORRECT_WORD_AUDIO);
    /// The tiles.
    Array<QString> Words = Bind(DragAndDropLetterDefines::WORDS_ARRAY);
    /// One clip for each word of the round, not for each tile.
    Array<AudioClip> WordsAudio = Bind(DragAndDropLetterDefines::WORDS_AUDIO_ARRAY);
};

} // namespace Quillby
