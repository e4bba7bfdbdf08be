#pragma once

// The binders of the choice games.

#include "activities/framework/GameVariables.h"
#include "activities/games/choice/ChoiceDefines.h"

namespace Quillby {

using KnockoutGameVariables = SpokenGameVariables;
using MultiSelectGameVariables = SpokenGameVariables;

/// A loop that says a word and offers pieces of words.
struct PieceLoopVariables : ResponseLoopVariables {
    using ResponseLoopVariables::ResponseLoopVariables;

    void SetPieces(const std::vector<PhonicsPair>& pieces) const
    {
        Words.Set(pieces, &PhonicsPair::letters);
        WordsAudio.Set(pieces, &PhonicsPair::audioClip);
    }

    Value<AudioClip> CorrectWordAudio = Bind(KnockoutDefines::CORRECT_WORD_AUDIO);
    Array<QString> Words = Bind(KnockoutDefines::WORDS_ARRAY);
    Array<AudioClip> WordsAudio = Bind(KnockoutDefines::WORDS_AUDIO_ARRAY);
};

struct KnockoutLoopVariables : PieceLoopVariables {
    using PieceLoopVariables::PieceLoopVariables;

    Value<QString> CorrectWord = Bind(KnockoutDefines::CORRECT_WORD);
};

struct SeesawLoopVariables : PieceLoopVariables {
    using PieceLoopVariables::PieceLoopVariables;

    /// The word's parts.
    Array<QString> CorrectWord = Bind(SeesawDefines::CORRECT_WORD_ARRAY);
};

struct LetterSelectGameVariables : SpokenGameVariables {
    using SpokenGameVariables::SpokenGameVariables;

    Value<QString> SuffixText = Bind(StateMachineDefines::Property::SUFFIX_TEXT);
    Array<QString> Prefixes = Bind(StateMachineDefines::Property::PREFIXES);
};

struct LetterSelectLoopVariables : Binder {
    using Binder::Binder;

    Array<AudioClip> LettersAudio = Bind(LetterSelectDefines::LETTERS_AUDIO_ARRAY);
    Array<AudioClip> WordsAudio = Bind(LetterSelectDefines::WORDS_AUDIO_ARRAY);
};

struct MultiSelectLoopVariables : ResponseLoopVariables {
    using ResponseLoopVariables::ResponseLoopVariables;

    Array<QUrl> Icons = Bind(MultiSelectDefines::ICONS_ARRAY);
    Array<AudioClip> IconsAudio = Bind(MultiSelectDefines::ICONS_AUDIO_ARRAY);
    Value<AudioClip> AnswerPhonemeAudio = Bind(MultiSelectDefines::ANSWER_PHONEME_AUDIO);
};

} // namespace Quillby
