#pragma once

#include "media/Studio.h"
#include "words/Word.h"

namespace Quillby {

/// What must not meet in one question, and what must never be spelled, even by accident.
class Cautions {
public:
    explicit Cautions(Studio& studio);

    bool LookAlike(const Word& one, const Word& other) const;
    /// Whether the voice may blur one into the other: it is weak on b/p, d/t, z/s and v/f.
    static bool SoundAlike(const QStringList& one, const QStringList& other);

    const QStringList& UnfitWords() const { return unfitWords; }
    bool IsUnfit(const QString& text) const { return unfitWords.contains(text.toLower()); }
    /// Whether some of the letters, each used once and in any order, make an unfit word.
    bool CanSpellUnfit(const QString& letters) const;
    /// Whether one piece from each slot, in order, makes an unfit word.
    bool CanJoinUnfit(const std::vector<QStringList>& slots) const;

private:
    std::vector<QStringList> lookAlikes;
    QStringList unfitWords;
};

} // namespace Quillby
