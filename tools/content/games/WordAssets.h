#pragma once

#include "content/model/words/PhonicsWordConfig.h"
#include "games/GameRules.h"
#include "media/MediaShelf.h"

namespace Quillby {

/// Turns words and letters into the app's word records for one game. A record has only the schema, the clips and the
/// picture that the game uses, which keeps its bundle small.
class WordAssets {
public:
    WordAssets(MediaShelf& shelf, const Phonics& phonics, const GameRules& rules, QString course);

    WordPtr Of(const Word& word) const;
    WordList Of(const WordRefs& words) const;
    /// A letter as a word of its own, spoken as its name and then its sound.
    WordPtr Of(const Spelling& letter, bool isCapital = false) const;
    /// The letter's sound, in a clip whose name tells the review which letter it teaches.
    AudioClip SoundOf(const Spelling& letter) const;

private:
    void AddSchema(PhonicsWordConfig& record, SchemaType type, const WordParts& parts, const Place& place) const;

    MediaShelf& shelf;
    const Phonics& phonics;
    const GameRules& rules;
    QString course;
};

} // namespace Quillby
