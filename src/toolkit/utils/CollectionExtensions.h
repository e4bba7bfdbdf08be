/*
 * Helpers that walk, pick from, shuffle and slice a collection. Both Shuffle overloads differ only
 * in where their randomness comes from and share ShuffleCollection. Bad arguments throw before any
 * element is touched.
 */
#pragma once

// Operations on collections. None changes the collection that it is given.

#include "engine/base/Errors.h"
#include "engine/base/RandomSource.h"

#include <functional>
#include <ranges>

namespace Quillby::CollectionExtensions {

template <std::ranges::range Collection>
void ForEach(const Collection& enumeration,
             const std::function<void(const std::ranges::range_value_t<Collection>&)>& action)
{
    // Checked first, so an empty function throws even when there are no elements to call it with.
    if (!action)
        throw ArgumentNullException("action");
    for (const auto& element : enumeration)
        action(element);
}

/// One element, each as likely as another.
template <std::ranges::sized_range Collection>
std::ranges::range_value_t<Collection> Random(const Collection& collection)
{
    if (std::ranges::empty(collection))
        throw OutOfRangeException("[]: Cannot get a random element from an empty collection!");
    return *std::next(collection.begin(), RandomSource::Range(0, static_cast<int>(std::ranges::size(collection))));
}

// Takes the collection by value, so the swaps work on a copy. The caller's generator is advanced
// by the draws.
template <std::ranges::random_access_range Collection>
Collection ShuffleCollection(Collection collection, std::mt19937& random)
{
    for (auto i = std::ranges::ssize(collection) - 1; i > 0; --i) {
        // The range includes i, so an element may stay where it is. That makes the orders equally
        // likely: three elements give 3 times 2 choices, one for each of the 6 orders.
        const auto j = std::uniform_int_distribution<decltype(i)>{0, i}(random);
        std::ranges::iter_swap(collection.begin() + i, collection.begin() + j);
    }
    return collection;
}

template <std::ranges::random_access_range Collection>
[[nodiscard]] Collection Shuffle(Collection collection)
{
    // Draws from the shared generator, so successive calls go on through its sequence and do not
    // repeat one order.
    return ShuffleCollection(std::move(collection), RandomSource::Generator());
}

/// One seed and one input always give one order.
template <std::ranges::random_access_range Collection>
[[nodiscard]] Collection Shuffle(Collection collection, int seed)
{
    // A negative seed wraps round to a large unsigned number and is as usable as any other.
    std::mt19937 random(static_cast<unsigned>(seed));
    return ShuffleCollection(std::move(collection), random);
}

/// `count` elements from `startIndex` on.
template <std::ranges::random_access_range Collection>
Collection ToArray(const Collection& list, int startIndex, int count)
{
    if (startIndex < 0)
        throw OutOfRangeException("Cannot be negative.", "startIndex");
    if (count < 0)
        throw OutOfRangeException("Cannot be negative.", "count");
    // Subtracting avoids the int overflow that startIndex + count could cause. With 5 elements,
    // start 3 allows up to 2, start 5 allows an empty result, and start 6 fails even for a count
    // of 0.
    if (count > std::ranges::ssize(list) - startIndex)
        throw OutOfRangeException("startIndex + count > this.Count", "count");
    return Collection(list.begin() + startIndex, list.begin() + startIndex + count);
}

} // namespace Quillby::CollectionExtensions
