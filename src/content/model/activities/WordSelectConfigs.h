#pragma once

#include "content/model/activities/ActivityConfig.h"

// Configurations of the games in which the child picks the spoken word from a board.

namespace Quillby {

class WordSelectActivityConfig : public BoardActivityConfig {};

/// Its missed words are recorded in the alphabet course too.
class WordSelectFailableActivityConfig : public BoardActivityConfig {
public:
    QStringList GetLearningWords() const override { return LettersOf(words); }
};

} // namespace Quillby
