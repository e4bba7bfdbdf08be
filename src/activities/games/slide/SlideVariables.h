#pragma once

// The binders of the slide games.

#include "activities/framework/WordFamilyVariables.h"
#include "activities/games/slide/SlideDefines.h"

namespace Quillby {

using SlideGameVariables = SpokenGameVariables;

/// What the loops that blend a word's start with its rest have in common. Each shows the rest in a way of its own.
struct AbstractSlideLoopVariables : Binder {
    using Binder::Binder;
    virtual ~AbstractSlideLoopVariables() = default;

    virtual void SetRemainingLetters(const QString& letters) const = 0;

    Value<QString> FirstLetter = Bind(SlideDefines::FIRST_LETTER);
    Value<AudioClip> LetterAudio = Bind(SlideDefines::FIRST_LETTER_AUDIO);
    Value<AudioClip> RemainingLettersAudio = Bind(SlideDefines::REMAINING_LETTERS_AUDIO);
    Value<AudioClip> WordAudio = Bind(SlideDefines::WORD_AUDIO);
};

struct SlideBirdLoopVariables : AbstractSlideLoopVariables {
    using AbstractSlideLoopVariables::AbstractSlideLoopVariables;

    void SetRemainingLetters(const QString& letters) const override { RemainingLetters.Set(letters); }

    Value<QString> RemainingLetters = Bind(SlideDefines::REMAINING_LETTERS);
};

using SlideGiraffeLoopVariables = SlideBirdLoopVariables;

struct SlideBirdNestLoopVariables : AbstractSlideLoopVariables {
    using AbstractSlideLoopVariables::AbstractSlideLoopVariables;

    static constexpr int EGGS = 3;

    /// A space stands for an egg that is not needed.
    void SetRemainingLetters(const QString& letters) const override
    {
        RemainingLetters.Set(letters.size() < EGGS ? QString{letters + ' '} : letters);
    }

    Array<QString> RemainingLetters = Bind(SlideDefines::REMAINING_LETTERS);
    /// The graph's to write.
    Value<bool> ShowThirdLetter = Bind(SlideDefines::SHOW_LAST_REMAINING_LETTER);
};

struct SlideCrocLoopVariables : AbstractSlideLoopVariables {
    using AbstractSlideLoopVariables::AbstractSlideLoopVariables;

    void SetRemainingLetters(const QString& letters) const override
    {
        FirstRemainingLetter.Set(letters.left(1));
        SecondRemainingLetter.Set(letters.mid(1, 1));
    }

    Value<QString> FirstRemainingLetter = Bind(SlideDefines::FIRST_REMAINING_LETTER);
    Value<QString> SecondRemainingLetter = Bind(SlideDefines::SECOND_REMAINING_LETTER);
};

struct SlideRhinoBulldozerVariables : SlideCrocLoopVariables {
    using SlideCrocLoopVariables::SlideCrocLoopVariables;

    void SetRemainingLetters(const QString& letters) const override
    {
        SlideCrocLoopVariables::SetRemainingLetters(letters);
        ThirdRemainingLetter.Set(letters.size() == 3 ? letters.mid(2, 1) : QString{});
    }

    Value<QString> ThirdRemainingLetter = Bind(SlideDefines::THIRD_REMAINING_LETTER);
};

using SlideMeerkatDrivingGameVariables = WordFamilyGameVariables;
using SlideMeerkatDrivingLoopVariables = WordFamilyLoopVariables;

struct SlideRhinoLoungerLoopVariables : ResponseLoopVariables {
    using ResponseLoopVariables::ResponseLoopVariables;

    Value<QString> CorrectWord = Bind(DragAndDropDefines::CORRECT_WORD);
    Value<AudioClip> CorrectWordAudio = Bind(DragAndDropDefines::CORRECT_WORD_AUDIO);
    Array<QString> Words = Bind(DragAndDropDefines::WORDS_ARRAY);
    Array<AudioClip> WordsAudio = Bind(DragAndDropDefines::WORDS_AUDIO_ARRAY);
};

struct SlideSnailJigsawLoopVariables : Binder {
    using Binder::Binder;

    Value<int> DragTargetIndex = Bind(SlideDefines::DRAG_TARGET_INDEX);
    Array<QString> Letters = Bind(SlideDefines::LETTERS_ARRAY);
    Array<AudioClip> LettersAudio = Bind(SlideDefines::LETTERS_AUDIO_ARRAY);
    Value<QUrl> CorrectWordIcon = Bind(SlideDefines::CORRECT_WORD_ICON);
    Value<AudioClip> CorrectWordAudio = Bind(SlideDefines::CORRECT_WORD_AUDIO);
    Value<AudioClip> CorrectResponseAudio = Bind(SlideDefines::CORRECT_RESPONSE_AUDIO);
};

struct SlideLadybirdSeesawLoopVariables : ResponseLoopVariables {
    using ResponseLoopVariables::ResponseLoopVariables;

    Array<QString> Words = Bind(SlideDefines::WORDS_ARRAY);
    Array<AudioClip> WordsAudio = Bind(SlideDefines::WORDS_AUDIO_ARRAY);
    Value<QString> FirstLetter = Bind(SlideDefines::FIRST_LETTER);
    Value<AudioClip> FirstLetterAudio = Bind(SlideDefines::FIRST_LETTER_AUDIO);
};

/// A round in which one word, or its picture, belongs to one of several areas.
struct ReviewLoopVariables : ResponseLoopVariables {
    using ResponseLoopVariables::ResponseLoopVariables;

    Value<int> CorrectIndex = Bind(SlideDefines::CORRECT_INDEX);
    Value<AudioClip> CorrectWordAudio = Bind(SlideDefines::CORRECT_WORD_AUDIO);
    Value<QString> CorrectWord = Bind(SlideDefines::CORRECT_WORD);
    Value<QUrl> CorrectWordIcon = Bind(SlideDefines::CORRECT_WORD_ICON);
    Array<AudioClip> AreaSounds = Bind(SlideDefines::AREAS_AUDIO);
};

struct SlideSoundSortingLoopVariables : ReviewLoopVariables {
    using ReviewLoopVariables::ReviewLoopVariables;

    Value<QString> LeftLetter = Bind(SoundSortingDefines::LEFT_LETTER);
    Value<QString> RightLetter = Bind(SoundSortingDefines::RIGHT_LETTER);
};

} // namespace Quillby
