/*
 * Draws from one generator, seeded by the system on first use; after Seed, the same calls in the
 * same order repeat their results.
 */
#include "engine/base/RandomSource.h"

#include <cmath>

namespace Quillby::RandomSource {

std::mt19937& Generator()
{
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}

void Seed(unsigned seed)
{
    Generator().seed(seed);
}

int Range(int min, int max)
{
    // The distribution includes both its ends, hence max - 1: Range(0, 3) gives 0, 1 or 2.
    return max > min ? std::uniform_int_distribution{min, max - 1}(Generator()) : min;
}

float Range(float min, float max)
{
    return std::lerp(min, max, std::uniform_real_distribution<float>{}(Generator()));
}

} // namespace Quillby::RandomSource
