#pragma once

#include "media/Samples.h"

#include <QStringList>
#include <optional>

/// The synthetic voice. It keeps global state, so call it only inside a workshop job.
namespace Quillby::Synthesiser {

/// Raised when the way words, or sounds by themselves, are rendered changes, so that only their clips are made anew.
constexpr int WORDS_VERSION = 1;
constexpr int SOUNDS_VERSION = 5;

struct Token {
    QString text;
    /// Empty to leave the pronunciation to the voice.
    QStringList phones;
};

/// How long some sounds are held against the voice's own timing, beside the stretch of the whole: 1 keeps it.
struct Timing {
    double shortVowels = 1;
    /// p t k b d g
    double stops = 1;

    bool operator==(const Timing&) const = default;
};

/// A run of words said in one breath, with a mark at the start of each. A stretch above 1 is slower. A pitch in hertz
/// says them all on that one note, in place of the voice's own rise and fall.
Samples Say(const std::vector<Token>& tokens, double stretch, std::optional<double> hertz = {}, Timing timing = {});

/// A sound by itself, as a phonics teacher says it: a phone ("s"), a blend ("s t") or a part of a word ("ae t").
Samples Isolate(const QStringList& phones);

/// A word held on one pitch for about the given time.
Samples Sing(const Token& token, double hertz, double seconds);

/// The phones that the voice says for a word, as written in a token.
QStringList Pronounce(const QString& word);

} // namespace Quillby::Synthesiser
