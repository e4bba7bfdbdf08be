#pragma once

#include "base/Problem.h"
#include "media/Synthesiser.h"

namespace Quillby {

/// Something for the voice to say: plain text, in which
///   read[r iy1 d]   gives a word its pronunciation,
///   /s/ or /ae t/   is a sound said by itself, and
///   <0.5>           is a pause in seconds.
class Script {
public:
    /// Throws a Problem at the place for an unknown phone or unbalanced markup.
    Script(const QString& source, const Place& place);

    const QString& Source() const { return source; }
    /// The words without markup, single-spaced.
    QString Text() const;
    std::vector<Synthesiser::Token> Tokens() const;
    bool HasSounds() const;

    /// The speech, with one mark for each word and sound.
    Samples Render(double stretch, std::optional<double> hertz = {}, Synthesiser::Timing timing = {}) const;

    /// Splits a phone string, and throws a Problem for an unknown phone: the voice itself would accept it silently.
    static QStringList ParsePhones(const QString& text, const Place& place);

private:
    /// A sentence or a lone sound, and the silence before it.
    struct Piece {
        double pause = 0;
        std::vector<Synthesiser::Token> tokens;
        QStringList sound;
    };

    QString source;
    std::vector<Piece> pieces;
};

} // namespace Quillby
