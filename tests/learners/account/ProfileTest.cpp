/*
 * Checks how a profile merges repeated misses, and that an activity's id is a fixed hash of its
 * name.
 */
#include "learners/account/Profile.h"

#include <gtest/gtest.h>

namespace Quillby {
namespace {

TEST(ProfileTest, AMissCountsAgainOnlyForTheSameWordInTheSameActivity)
{
    const std::vector<std::function<void(IncorrectWord&)>> differences{
        [](IncorrectWord& miss) { miss.word = "dog"; }, [](IncorrectWord& miss) { miss.identifier = "abc_2"; },
        [](IncorrectWord& miss) { miss.gameType = 4; }, [](IncorrectWord& miss) { miss.unit = 2; },
        [](IncorrectWord& miss) { miss.world = 2; },
    };
    Profile profile;
    const auto first = std::make_shared<IncorrectWord>();
    first->identifier = "abc_1";
    first->word = "cat";
    profile.AddIncorrectWord(first);

    // Each change alters one field of a copy, so every copy becomes an entry of its own and the
    // first miss stays at 1.
    for (const auto& differ : differences) {
        const auto other = std::make_shared<IncorrectWord>(*first);
        differ(*other);
        profile.AddIncorrectWord(other);
    }
    EXPECT_EQ(first->count, 1);

    profile.AddIncorrectWord(std::make_shared<IncorrectWord>(*first));
    profile.AddIncorrectWord(first);
    EXPECT_EQ(first->count, 3);
    // Six entries: the first miss and the five that differ from it in one field.
    EXPECT_EQ(profile.incorrectWords.size(), differences.size() + 1);
}

TEST(ProfileTest, AnActivitysIdIsTheSameOnEveryDevice)
{
    // The hash has its top bit set, so as an int the id is negative.
    EXPECT_EQ(Activity{"foobar"}.id, static_cast<int>(0xbf9cf968)) << "the published FNV-1a value";
}

} // namespace
} // namespace Quillby
