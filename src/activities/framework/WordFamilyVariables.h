#pragma once

// The binders of the games that put one first letter after another before a shared ending. Every word that they are
// given must have a two-part FirstLetter schema.

#include "activities/framework/GameVariables.h"
#include "activities/framework/WordDealing.h"

namespace Quillby {

struct WordFamilyGameVariables : SpokenGameVariables {
    using SpokenGameVariables::SpokenGameVariables;

    /// The first word's ending serves them all.
    void SetFamily(const WordList& words) const
    {
        SuffixText.Set(words.front()->GetSchema<FirstLetterSchemaRules>().GetRemainingLetters().letters);
        Prefixes.Set(words, [](const WordPtr& word) {
            return word->GetSchema<FirstLetterSchemaRules>().GetFirstLetter().letters;
        });
    }

    Value<QString> SuffixText = Bind(StateMachineDefines::Property::SUFFIX_TEXT);
    Array<QString> Prefixes = Bind(StateMachineDefines::Property::PREFIXES);
};

struct WordFamilyLoopVariables : Binder {
    using Binder::Binder;

    static constexpr auto LETTERS_AUDIO_ARRAY = "lettersAudioArray";
    static constexpr auto WORDS_AUDIO_ARRAY = "wordsAudioArray";

    void SetFamily(const WordList& words) const
    {
        LettersAudio.Set(words, [](const WordPtr& word) {
            return word->GetSchema<FirstLetterSchemaRules>().GetFirstLetter().audioClip;
        });
        WordsAudio.Set(words, WordDealing::AudioOf);
    }

    Array<AudioClip> LettersAudio = Bind(LETTERS_AUDIO_ARRAY);
    Array<AudioClip> WordsAudio = Bind(WORDS_AUDIO_ARRAY);
};

} // namespace Quillby
