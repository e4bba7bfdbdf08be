/*
 * Checks contrast against known values on its scale from 1 to 21, and that Readable darkens a
 * colour no further than it must.
 */
#include "toolkit/utils/ColourExtensions.h"

#include <gtest/gtest.h>

namespace Quillby {
namespace {

using namespace ColourExtensions;

TEST(Colour, ContrastRunsFromOneToTwentyOneWhicheverIsTheWords)
{
    EXPECT_DOUBLE_EQ(Contrast(Qt::black, Qt::white), 21);
    EXPECT_DOUBLE_EQ(Contrast(Qt::white, Qt::black), 21);
    EXPECT_DOUBLE_EQ(Contrast(Qt::red, Qt::red), 1);
    EXPECT_NEAR(Contrast(QColor("#767676"), Qt::white), 4.54, 0.01);
}

TEST(Colour, AColourIsDarkenedOnlyAsFarAsWordsNeed)
{
    const QColor white = Qt::white;
    for (const QColor colour : {QColor("#87b561"), QColor("#f5d145"), QColor("#389ea3"), QColor(Qt::white)}) {
        const QColor readable = Readable(colour, white);
        EXPECT_GE(Contrast(readable, white), READABLE) << qPrintable(colour.name());
        // A colour six per cent brighter must already be too pale, which catches darkening that
        // goes too far.
        EXPECT_LT(Contrast(readable.lighter(106), white), READABLE) << qPrintable(colour.name());
        // White has no hue, so there is none to compare.
        if (colour != white)
            EXPECT_NEAR(readable.hueF(), colour.hueF(), 0.01) << qPrintable(colour.name());
    }
    EXPECT_EQ(Readable(QColor("#352e45"), white), QColor("#352e45"));
}

} // namespace
} // namespace Quillby
