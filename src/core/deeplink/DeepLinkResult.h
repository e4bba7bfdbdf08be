/*
 * Carries what the handlers made of a link, and lets a caller ask whether any of them changed the
 * screen.
 */
#pragma once

#include <algorithm>
#include <vector>

namespace Quillby {

enum class DeepLinkActionTaken { None, StateChanged, LogEvent };

/// What one handler made of a link.
struct DeepLinkResult {
    bool isMatch = false;
    DeepLinkActionTaken actionTaken = DeepLinkActionTaken::None;

    bool operator==(const DeepLinkResult&) const = default;
};

namespace DeepLinkResultExtensions {

inline bool WasStateChanged(const std::vector<DeepLinkResult>& results)
{
    // One StateChanged is enough: {LogEvent, StateChanged} gives true, and an empty list gives
    // false.
    return std::ranges::count(results, DeepLinkActionTaken::StateChanged, &DeepLinkResult::actionTaken) > 0;
}

} // namespace DeepLinkResultExtensions
} // namespace Quillby
