#pragma once

#include "engine/async/Owner.h"
#include "engine/audio/AudioClip.h"

namespace Quillby {

/// What the pupil has heard said. It knows a clip by its name, as a child knows it by its sound; music and effects pass
/// it by.
class Hearing {
public:
    /// A sound is a letter's or a word part's.
    enum class Kind { Word, Sound, Sentence };

    struct Speech {
        Kind kind;
        QString text;
    };

    Hearing();

    const QList<Speech>& All() const { return heard; }
    /// The last word or sound.
    QString Last() const;
    QString Last(Kind kind) const;
    /// Whether nothing has been said for so long.
    bool IsQuiet(float seconds = 0.25F) const;

private:
    void Hear(const AudioClip& clip);

    QList<Speech> heard;
    double speechEnds = 0;
    Lifetime lifetime;
};

} // namespace Quillby
