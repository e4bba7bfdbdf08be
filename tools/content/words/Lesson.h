#pragma once

#include "base/Variables.h"
#include "words/Phonics.h"

#include <optional>

namespace Quillby {

/// What the games, films and books of one lesson have to work with.
struct Lesson {
    /// "ABC", "MBM", "ZEL" or "BONUS".
    QString course;
    /// The letter that an alphabet lesson teaches.
    const Spelling* letter = nullptr;
    WordRefs words;
    /// The words, sight words and letters met before, the latest first. The sight words include this lesson's.
    WordRefs earlierWords;
    WordRefs sightWords;
    std::vector<const Spelling*> earlierLetters;
    /// Unset in a course whose words are read to the child rather than by them.
    std::optional<Knowledge> knowledge;
    /// For stock texts: {label}, {sound}, {place}, {host} and the like.
    Variables variables;

    /// Throws a Problem unless the child can read the word by now.
    void RequireReadable(const Word& word, const Place& place) const
    {
        if (const QString obstacle = knowledge ? Phonics::Obstacle(word, *knowledge) : QString(); !obstacle.isEmpty())
            throw Problem(place, obstacle);
    }
};

} // namespace Quillby
