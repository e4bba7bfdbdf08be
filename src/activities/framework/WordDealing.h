#pragma once

// Small steps that the games share when they deal words.

#include "content/model/words/PhonicsWordConfig.h"

namespace Quillby::WordDealing {

/// Every redraw-until-different loop gives up after this many draws.
inline constexpr int MAX_REDRAWS = 100;

QString TextOf(const WordPtr& word);
AudioClip AudioOf(const WordPtr& word);

/// Logs an error, and tells so, when there are fewer words than the game needs.
bool HasEnough(const WordList& words, int needed);

/// The words that have a schema of that type with at least so many parts. Each of the others is logged.
WordList SplitAs(SchemaType type, WordList words, int fewestParts = 1);

/// Throws for a game that has no words, or no rounds to play them in.
void RequirePlayable(const WordList& words, int rounds);

/// Entry `index` of a list that starts again when it runs out. Throws for an empty list.
const WordPtr& Cyclic(const WordList& words, int index);

/// The first `count` words, or all there are.
WordList First(WordList words, int count);
WordList Joined(WordList words, const WordList& more);
/// The list without the first occurrence of the word.
WordList Without(WordList words, const WordPtr& word);
bool Contains(const WordList& words, const WordPtr& word);

} // namespace Quillby::WordDealing
