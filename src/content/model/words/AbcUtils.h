#pragma once

#include "content/model/words/PhonicsWordConfig.h"

#include <map>
#include <optional>

/// Upper and lower case in the alphabet course, whose "words" are single letters. A word's case is that of its first
/// letter. Looking up a letter or case that the case map lacks throws `std::out_of_range`.
namespace Quillby::AbcUtils {

inline constexpr QLatin1String LOWER_CASE("lowercase");
inline constexpr QLatin1String UPPER_CASE("uppercase");

/// From a lower-cased first letter, then `LOWER_CASE` or `UPPER_CASE`, to the word.
using CaseMap = std::map<QString, std::map<QString, WordPtr>>;

bool ConfigContainsCapital(const WordPtr& config);
bool ConfigsContainsCapitals(const WordList& configsList);
/// Whether both cases occur.
bool ConfigsAreMixedCases(const WordList& configsList);

/// A later word of the same letter and case replaces an earlier one.
CaseMap GetLettersCaseDictionary(const WordList& configsList);

/// One word for each distinct letter, in order of first occurrence, all in the given case.
WordList FilterConfigsByCase(const WordList& configs, const QString& configCase, const CaseMap& letters);

/// Without a case map nothing is swapped.
WordPtr SwapConfigToCase(const WordPtr& config, const QString& configCase, const std::optional<CaseMap>& letters);
WordList SwapConfigsListToCase(WordList configs, const QString& configCase, const std::optional<CaseMap>& letters);

/// True for x, g, s and y, in either case.
bool IsRestrictedLetter(const QString& letter);

} // namespace Quillby::AbcUtils
