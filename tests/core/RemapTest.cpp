/*
 * Checks that Remap carries a value linearly from one range to another, even when it lies outside
 * or the ranges run backwards.
 */
#include "core/tools/FloatExtensions.h"

#include <gtest/gtest.h>

#include <array>

TEST(Remap, CarriesAValueBetweenRangesWithoutClamping)
{
    // In the last row 3 lies halfway from 4 to 2, so it becomes 5, halfway from 10 to 0.
    const std::vector<std::array<float, 6>> cases{
        {0.5F, 0, 1, 0.25F, 0.5F, 0.375F}, {2, 0, 1, 0, 10, 20}, {3, 4, 2, 10, 0, 5}};
    for (const auto& [value, from1, to1, from2, to2, expected] : cases)
        EXPECT_FLOAT_EQ(Quillby::FloatExtensions::Remap(value, from1, to1, from2, to2), expected);
}
