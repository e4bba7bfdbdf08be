#pragma once

// The binders that the game families have in common.

#include "activities/framework/Binder.h"
#include "activities/framework/StateMachineDefines.h"
#include "content/model/activities/ActivityConfig.h"
#include "engine/scene/SceneObject.h"

namespace Quillby {

/// The variables that every game machine has.
struct GameVariables : Binder {
    using Binder::Binder;

    /// How many words, or rounds, the machine plays.
    Value<int> WordsSize = Bind(StateMachineDefines::Property::WORDS_SIZE);
    Value<int> CurrentWordIndex = Bind(StateMachineDefines::Property::CURRENT_WORD_INDEX);
    Value<SceneObject*> Helpbutton = Bind(StateMachineDefines::Property::HELP_BUTTON);
};

/// A game machine that speaks an introduction and a closing line.
struct SpokenGameVariables : GameVariables {
    using GameVariables::GameVariables;

    void Publish(const ActivityConfig& config, int wordsSize) const
    {
        Introduction.Set(config.introductionAudio);
        Completed.Set(config.completeAudio);
        WordsSize.Set(wordsSize);
    }

    Value<AudioClip> Introduction = Bind(StateMachineDefines::Property::INTRODUCTION_AUDIO);
    Value<AudioClip> Completed = Bind(StateMachineDefines::Property::COMPLETED_AUDIO);
};

/// A loop machine that has a line for a right answer and one for a wrong answer.
struct ResponseLoopVariables : Binder {
    using Binder::Binder;

    static constexpr auto CORRECT_RESPONSE_AUDIO = "correctAudio";
    static constexpr auto INCORRECT_RESPONSE_AUDIO = "incorrectAudio";

    template <class Config>
    void PublishResponses(const Config& config) const
    {
        CorrectResponseAudio.Set(config.correctAudio);
        IncorrectResponseAudio.Set(config.incorrectAudio);
    }

    Value<AudioClip> CorrectResponseAudio = Bind(CORRECT_RESPONSE_AUDIO);
    Value<AudioClip> IncorrectResponseAudio = Bind(INCORRECT_RESPONSE_AUDIO);
};

} // namespace Quillby
