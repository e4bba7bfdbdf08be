/*
 * Ties the choice games' loop variables to their names, so that a game fills its graph by calling
 * Set on a member. Knockout and seesaw share PieceLoopVariables and differ in how they give the
 * answer: one as a whole word, the other as a list of parts. Letter select uses the word family
 * binders unchanged.
 */
#pragma once

// The binders of the choice games.

#include "activities/framework/GameVariables.h"
#include "activities/framework/WordFamilyVariables.h"
#include "activities/games/choice/ChoiceDefines.h"

namespace Quillby {

using KnockoutGameVariables = SpokenGameVariables;
using MultiSelectGameVariables = SpokenGameVariables;

/// A loop that says a word and offers pieces of words.
struct PieceLoopVariables : ResponseLoopVariables {
    using ResponseLoopVariables::ResponseLoopVariables;

    void SetPieces(const std::vector<PhonicsPair>& pieces) const
    {
        // Both arrays are filled from the same list, so entry i of the sounds belongs to entry i
        // of the letters.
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

using LetterSelectGameVariables = WordFamilyGameVariables;
using LetterSelectLoopVariables = WordFamilyLoopVariables;

struct MultiSelectLoopVariables : ResponseLoopVariables {
    using ResponseLoopVariables::ResponseLoopVariables;

    Array<QUrl> Icons = Bind(MultiSelectDefines::ICONS_ARRAY);
    Array<AudioClip> IconsAudio = Bind(MultiSelectDefines::ICONS_AUDIO_ARRAY);
    // MultiSelectActivity sets this once, when it initializes, whereas the icons and their sounds
    // change with each round.
    Value<AudioClip> AnswerPhonemeAudio = Bind(MultiSelectDefines::ANSWER_PHONEME_AUDIO);
};

} // namespace Quillby
