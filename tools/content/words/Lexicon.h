#pragma once

#include "words/Phonics.h"

#include <map>

namespace Quillby {

/// The words of words.yaml, each with its pronunciation and its spellings.
class Lexicon {
public:
    Lexicon(Studio& studio, const Phonics& phonics);

    /// Throws a Problem for a word that is not in words.yaml.
    WordRefs Find(const QStringList& texts, const Place& place) const;
    WordRefs Listed(const YamlNode& node) const { return Find(node.Words(), node.Where()); }
    WordRefs All() const;
    /// Any word of words.yaml or the pronouncing dictionary, as books use them. Throws a Problem for an unknown one.
    Word LookUp(const QString& text, const QStringList& phones, const Place& place) const;

private:
    Word ReadEntry(const QString& text, const YamlNode& entry, const Gallery& gallery) const;

    const Phonics& phonics;
    std::map<QString, Word> words;
};

} // namespace Quillby
