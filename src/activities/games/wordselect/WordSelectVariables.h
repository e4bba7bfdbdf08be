/*
 * Ties the C++ side of the word-select games to the named variables that their loops read. Each
 * field is bound to its name when the struct is constructed, and a game then writes through the
 * fields in its LoopStart. The structs branch after the question: one line adds a board of whole
 * words, the other separate question and answer variables.
 */
#pragma once

// The binders of the word-select games.

#include "activities/framework/GameVariables.h"
#include "activities/framework/WordDealing.h"
#include "activities/games/wordselect/WordSelectDefines.h"

namespace Quillby {

using WordSelectGameVariables = SpokenGameVariables;

/// What every word-select loop has: the word that it asks for.
struct WordSelectQuestionVariables : ResponseLoopVariables {
    using ResponseLoopVariables::ResponseLoopVariables;

    // Writes the letters and the clip together, so that what is heard fits what is asked for.
    // `word` is dereferenced unchecked and must not be null.
    void SetCorrectWord(const WordPtr& word) const
    {
        CorrectWord.Set(word->word.letters);
        CorrectWordAudio.Set(word->word.audioClip);
    }

    Value<QString> CorrectWord = Bind(WordSelectDefines::CORRECT_WORD);
    Value<AudioClip> CorrectWordAudio = Bind(WordSelectDefines::CORRECT_WORD_AUDIO);
};

/// A loop that shows a board of whole words.
struct WordSelectBoardVariables : WordSelectQuestionVariables {
    using WordSelectQuestionVariables::WordSelectQuestionVariables;

    // Both arrays are filled from one list in one order, so an index means the same word in
    // either. A game that shows altered letters, as the meerkat's shopping does, sets the fields
    // itself.
    void SetBoard(const WordList& board) const
    {
        Words.Set(board, WordDealing::TextOf);
        WordsAudio.Set(board, WordDealing::AudioOf);
    }

    Array<QString> Words = Bind(WordSelectDefines::WORDS_ARRAY);
    Array<AudioClip> WordsAudio = Bind(WordSelectDefines::WORDS_AUDIO_ARRAY);
};

struct WordSelectLoopVariables : WordSelectBoardVariables {
    using WordSelectBoardVariables::WordSelectBoardVariables;

    Value<int> WordsInRound = Bind(WordSelectDefines::WORDS_IN_ROUND);
};

struct WordSelectFailableLoopVariables : WordSelectBoardVariables {
    using WordSelectBoardVariables::WordSelectBoardVariables;

    Array<QString> WrongWords = Bind(WordSelectDefines::WRONG_WORDS_ARRAY);
    Array<AudioClip> WrongWordsAudio = Bind(WordSelectDefines::WRONG_WORDS_AUDIO_ARRAY);
};

// Derives from the question and not from the board, so SetBoard is not available here.
struct WordSelectFloatingLoopVariables : WordSelectQuestionVariables {
    using WordSelectQuestionVariables::WordSelectQuestionVariables;

    Value<int> CorrectAnswerIndex = Bind(WordSelectBridgeBuilderDefines::CORRECT_ANSWER_INDEX);
    Value<AudioClip> QuestionAudio = Bind(WordSelectBridgeBuilderDefines::QUESTION_AUDIO);
    Array<QString> Answers = Bind(WordSelectBridgeBuilderDefines::ANSWERS_ARRAY);
    Array<AudioClip> AnswersAudio = Bind(WordSelectBridgeBuilderDefines::ANSWERS_AUDIO_ARRAY);
};

struct WordSelectBridgeBuilderLoopVariables : WordSelectFloatingLoopVariables {
    using WordSelectFloatingLoopVariables::WordSelectFloatingLoopVariables;

    Value<bool> IsQuestionOnLeft = Bind(WordSelectBridgeBuilderDefines::IS_QUESTION_ON_LEFT);
    Value<QString> QuestionLetters = Bind(WordSelectBridgeBuilderDefines::QUESTION_LETTERS);
};

} // namespace Quillby
