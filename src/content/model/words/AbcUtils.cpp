/*
 * Tells upper-case words from lower-case ones and exchanges them for their counterparts.
 * GetLettersCaseDictionary builds the map that the filter and the swaps read, and LetterKey gives
 * both sides the same key.
 */
#include "content/model/words/AbcUtils.h"

#include <algorithm>

namespace Quillby::AbcUtils {

namespace {

QString LetterKey(const WordPtr& config)
{
    return config->word.letters.left(1).toLower();
}

} // namespace

bool ConfigContainsCapital(const WordPtr& config)
{
    const QString& letters = config->word.letters;
    // The empty check must come first, since front() needs a character; an empty spelling counts
    // as lower case.
    return !letters.isEmpty() && letters.front().isUpper();
}

bool ConfigsContainsCapitals(const WordList& configsList)
{
    return std::ranges::any_of(configsList, ConfigContainsCapital);
}

bool ConfigsAreMixedCases(const WordList& configsList)
{
    // An empty list is not mixed, because any_of is false for it.
    return ConfigsContainsCapitals(configsList) && !std::ranges::all_of(configsList, ConfigContainsCapital);
}

CaseMap GetLettersCaseDictionary(const WordList& configsList)
{
    CaseMap letters;
    for (const WordPtr& config : configsList)
        letters[LetterKey(config)][ConfigContainsCapital(config) ? UPPER_CASE : LOWER_CASE] = config;
    return letters;
}

WordList FilterConfigsByCase(const WordList& configs, const QString& configCase, const CaseMap& letters)
{
    WordList filtered;
    for (const WordPtr& config : configs) {
        // Duplicates are found by pointer, which works because the map holds one word per letter
        // and case. Asked for upper case, the words a, B, A give A, B.
        const WordPtr& cased = letters.at(LetterKey(config)).at(configCase);
        if (std::ranges::find(filtered, cased) == filtered.end())
            filtered.push_back(cased);
    }
    return filtered;
}

WordPtr SwapConfigToCase(const WordPtr& config, const QString& configCase, const std::optional<CaseMap>& letters)
{
    return letters ? letters->at(LetterKey(config)).at(configCase) : config;
}

WordList SwapConfigsListToCase(WordList configs, const QString& configCase, const std::optional<CaseMap>& letters)
{
    // The list is the function's own copy and only its pointers are replaced, so the words
    // themselves stay unchanged.
    for (WordPtr& config : configs)
        config = SwapConfigToCase(config, configCase, letters);
    return configs;
}

bool IsRestrictedLetter(const QString& letter)
{
    return letter.size() == 1 && QLatin1String("xXgGsSyY").contains(letter.front());
}

} // namespace Quillby::AbcUtils
