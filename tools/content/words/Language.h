#pragma once

#include "words/Cautions.h"
#include "words/Lexicon.h"

namespace Quillby {

/// All that the builder knows about words.
struct Language {
    explicit Language(Studio& studio) : phonics(studio), lexicon(studio, phonics), cautions(studio) {}

    Phonics phonics;
    Lexicon lexicon;
    Cautions cautions;
};

} // namespace Quillby
