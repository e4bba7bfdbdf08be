#pragma once

#include "base/Workshop.h"
#include "media/Script.h"

namespace Quillby {

/// A song in C major and 4/4 time, built a line at a time: the voice sings one syllable to each note, and a band plays
/// along after an introduction.
class Song {
public:
    Song(Workshop& workshop, int tempo, int instrument);

    /// Notes are ABC in eighths, with chords and bar lines. The clip lasts exactly as long as the notes, and has a mark
    /// for each syllable. Throws a Problem unless there are as many syllables as notes.
    Artifact AddLine(const Script& words, const QString& notes, const Place& place);

    double IntroductionSeconds() const;
    Artifact Accompaniment() const;

private:
    double EighthSeconds() const { return 30.0 / tempo; }

    Workshop& workshop;
    int tempo;
    int instrument;
    QString tune;
};

} // namespace Quillby
