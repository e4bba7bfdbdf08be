#pragma once

// The one source of random draws, so that a test can seed them all.

#include <random>

namespace Quillby::RandomSource {

std::mt19937& Generator();
void Seed(unsigned seed);

/// An integer in [min, max); `min` when the range is empty.
int Range(int min, int max);
/// A number in [min, max].
float Range(float min, float max);

} // namespace Quillby::RandomSource
