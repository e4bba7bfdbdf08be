#pragma once

#include "words/Word.h"

namespace Quillby {

/// A lesson's tip, held to the lesson's words. Two forms say something of every word's sounds:
///   "These words all end with /aa p/" (or "start with")   every word ends, or starts, so;
///   "Listen to the end. /ae p/ <0.4> /ae d/"              every word ends with one of the sounds.
/// Any other tip says nothing that the words could contradict.
class Tip {
public:
    explicit Tip(const QString& source);

    /// Throws a Problem at the tip's place when the word contradicts it.
    void Require(const Word& word, const Place& place) const;

private:
    bool start = false;
    /// Each as the tip writes it, such as "aa p".
    QStringList sounds;
};

} // namespace Quillby
