#pragma once

// Some games let the child join any word's parts to any other's. These keep unfit words from being made that way.

#include "content/model/words/PhonicsWordConfig.h"

namespace Quillby {

/// For the configurations of such games, when their words can be drawn afresh in free play.
struct IUnfitWords {
    QStringList unfitWords;
};

namespace WordJoins {

/// Whether one piece from each slot, in order, makes one of the texts.
bool CanJoinAny(const QStringList& texts, const std::vector<QStringList>& slots);

/// Draws words in order from `pool` to take the place of `own`: each once, with as many parts as those have, and
/// unable to make an unfit word with one another or with `fillers`. Yields `own` when too few qualify.
WordList DrawInPlaceOf(const WordList& own, const WordList& pool, const WordList& fillers, SchemaType schema,
                       const QStringList& unfitWords);

} // namespace WordJoins

} // namespace Quillby
