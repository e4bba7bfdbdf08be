#pragma once

// The names and binders of the conveyor game's variables.

#include "activities/framework/GameVariables.h"

namespace Quillby {

namespace RhinoCatchDefines {
inline constexpr auto CORRECT_WORD = "correctWord";
inline constexpr auto SELECTED_WORD = "selectedWord";
inline constexpr auto QUESTION_AUDIO = "questionAudio";
inline constexpr auto EVENT_FALLING_OBJECT_CLICK = "OnFallingObjectClick";
inline constexpr int DISTRACTOR_COUNT = 2;
} // namespace RhinoCatchDefines

using RhinoCatchGameVariables = SpokenGameVariables;

struct RhinoCatchLoopVariables : ResponseLoopVariables {
    using ResponseLoopVariables::ResponseLoopVariables;

    static void InvokeFallingObjectClick() { StateMachine::Broadcast(RhinoCatchDefines::EVENT_FALLING_OBJECT_CLICK); }

    /// The onset to tap.
    Value<QString> CorrectWord = Bind(RhinoCatchDefines::CORRECT_WORD);
    Value<QString> SelectedAnswer = Bind(RhinoCatchDefines::SELECTED_WORD);
    Value<AudioClip> QuestionAudio = Bind(RhinoCatchDefines::QUESTION_AUDIO);
};

} // namespace Quillby
