#pragma once

#include <QString>

#include <vector>

namespace Quillby {

class AssetFields;

namespace ReviewResourceDefines {
inline constexpr QLatin1String WORD_COUNT_CONFIG("Review/ReviewWordCountConfig");
/// Holds one reusable configuration for each game of a review, under the name of its activity type.
inline constexpr QLatin1String REUSABLE_ACTIVITIES("ReusableReviewGameActivities/");
} // namespace ReviewResourceDefines

/// A word missed at least `from` and fewer than `to` times is practised `finalCount` times.
struct IncorrectWordCountConversion {
    int from = 0;
    int to = 0;
    int finalCount = 0;

    void Describe(AssetFields& fields);
};

/// How much extra practice a review gives a word, by how often it was missed.
struct ReviewWordCountConfig {
    std::vector<IncorrectWordCountConversion> incorrectWordCountConversions{{1, 3, 1}, {3, 9, 2}, {9, 999, 3}};

    /// By the first row that covers the count; -1 when none does.
    int GetFinalCount(int originalCount) const;

    void Describe(AssetFields& fields);
};

} // namespace Quillby
