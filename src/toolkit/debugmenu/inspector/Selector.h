#pragma once

#include "engine/base/Errors.h"

#include <algorithm>
#include <vector>

namespace Quillby {

/// Picks a result for an input by asking matchers, the newest first.
template <class TIn, class TOut>
class Selector {
public:
    using Matcher = bool (*)(const TIn&);

    void AddMatcher(Matcher matchingFunc, TOut result)
    {
        if (std::ranges::find(matchingFuncs, matchingFunc, &Entry::first) != matchingFuncs.end())
            throw ArgumentException("The matcher has already been added", "matchingFunc");
        matchingFuncs.emplace(matchingFuncs.begin(), matchingFunc, std::move(result));
    }

    void RemoveMatcher(Matcher matchingFunc)
    {
        std::erase_if(matchingFuncs, [matchingFunc](const Entry& entry) { return entry.first == matchingFunc; });
    }

    /// An empty result when no matcher accepts.
    TOut Select(const TIn& input) const
    {
        const auto match =
            std::ranges::find_if(matchingFuncs, [&input](const Entry& entry) { return entry.first(input); });
        return match == matchingFuncs.end() ? TOut{} : match->second;
    }

private:
    using Entry = std::pair<Matcher, TOut>;

    std::vector<Entry> matchingFuncs;
};

} // namespace Quillby
