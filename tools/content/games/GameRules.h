#pragma once

#include "content/model/activities/ActivityType.h"
#include "content/model/words/SchemaType.h"
#include "words/Phonics.h"

#include <QMap>

namespace Quillby {

/// A row of games.yaml, which explains each field: what one game needs of its words, and what it says.
struct GameRules {
    enum class Deal { Words, Grid, Bins, Tiles, Targets, Letters, BothCases, FirstSound, TwoSounds, MissingLetter };

    struct Needs {
        bool pictures = false;
        bool byEar = false;
        bool oneRime = false;
        bool onePieceALetter = false;
        bool distinctAnswers = false;
        bool safeJoins = false;
        bool safeScramble = false;
    };

    QString name;
    ActivityType type = ActivityType::None;
    ActivitySubType subType = ActivitySubType::None;
    bool followsScene = false;
    SchemaType schema = SchemaType::FullWord;
    Deal deal = Deal::Words;
    int wordCount = 0;
    int rounds = 0;
    int wordsInRound = 0;
    int words = 0;
    int others = 0;
    int fewestLetters = 0;
    int mostLetters = 0;
    int reels = 0;
    Needs needs;
    double introductionSeconds = 0;
    /// Scripts by the name of the configuration's audio field.
    QMap<QString, YamlNode> speech;
    YamlNode thumbnail;

    /// The word's parts under the game's schema. Empty if it cannot be split so, and for `FullWord`.
    WordParts Split(const Word& word, const Phonics& phonics) const;

    static QMap<QString, GameRules> LoadAll(Studio& studio);
};

} // namespace Quillby
