#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <iterator>
#include <optional>
#include <vector>

#include "engine/core/random.h"
#include "foundation/extensions/nullable.h"

namespace Extensions::ArrayExtensions {

template <class Sequence>
using ElementOf = std::ranges::range_value_t<Sequence>;

/// The process-wide generator that Shuffle alone draws from. It starts from the clock; a run that is to be repeatable
/// assigns it a seeded one.
Random& ShuffleGenerator();

template <class Sequence>
void ForEach(Sequence&& sequence, const std::function<void(std::ranges::range_reference_t<Sequence>)>& action) {
    for (auto&& element : sequence) {
        if (action) action(element);
    }
}

/// The index of the first match; -1 when there is none, or no predicate.
template <class Sequence>
int FindIndex(const Sequence& array, const std::function<bool(const ElementOf<Sequence>&)>& predicate) {
    const auto found = predicate ? std::ranges::find_if(array, predicate) : std::end(array);
    return found == std::end(array) ? -1 : static_cast<int>(std::distance(std::begin(array), found));
}

template <class Sequence>
bool IsNotEmpty(const Sequence& sequence) {
    return !std::empty(sequence);
}

/// The element ends up exactly at `newIndex`.
template <class Sequence>
void ShiftElement(Sequence& array, int oldIndex, int newIndex) {
    const auto from = std::begin(array) + oldIndex;
    const auto to = std::begin(array) + newIndex;
    if (to < from) {
        std::rotate(to, from, from + 1);
    } else {
        std::rotate(from, from + 1, to + 1);
    }
}

/// The element ends up just in front of the one that stood at `newIndex`.
template <class T>
void Move(std::vector<T>& list, int oldIndex, int newIndex) {
    ShiftElement(list, oldIndex, newIndex > oldIndex ? newIndex - 1 : newIndex);
}

/// The same for the first element that equals `item`, unless it is null or missing. On a list of ints, the form
/// above is the one that is called.
template <class T, std::convertible_to<T> Item>
void Move(std::vector<T>& list, const Item& item, int newIndex) {
    if (IsNull<T>(item)) return;
    const auto found = std::find(list.begin(), list.end(), item);
    if (found != list.end()) Move(list, static_cast<int>(found - list.begin()), newIndex);
}

/// One draw. An empty sequence gives a default element and draws nothing.
template <class Sequence>
ElementOf<Sequence> RandomElement(const Sequence& sequence, Random& random) {
    if (std::empty(sequence)) return {};
    return *std::next(std::begin(sequence), random.Range(0, static_cast<int>(std::size(sequence))));
}

/// `count` picks that may repeat; none from an empty sequence.
template <class Sequence>
std::vector<ElementOf<Sequence>> RandomElements(const Sequence& sequence, int count, Random& random) {
    std::vector<ElementOf<Sequence>> picks;
    while (std::ssize(picks) < count && IsNotEmpty(sequence)) picks.push_back(RandomElement(sequence, random));
    return picks;
}

/// Up to `count` picks, each taken out of the pool. An empty sequence gives no list at all.
template <class Sequence>
std::optional<std::vector<ElementOf<Sequence>>> RandomUniqueElements(const Sequence& sequence, int count,
                                                                     Random& random) {
    if (std::empty(sequence)) return std::nullopt;
    std::vector<ElementOf<Sequence>> pool(std::begin(sequence), std::end(sequence)), picks;
    while (std::ssize(picks) < count && IsNotEmpty(pool)) {
        picks.push_back(RandomElement(pool, random));
        pool.erase(std::ranges::find(pool, picks.back()));
    }
    return picks;
}

template <class T>
void Shuffle(std::vector<T>& list) {
    for (int count = static_cast<int>(list.size()); count > 1; --count) {
        std::swap(list[ShuffleGenerator().Range(0, count)], list[count - 1]);
    }
}

/// Does not run the action. TimerExtensions has the delays that do.
inline void Delay(const std::function<void()>& /*action*/) {}

}  // namespace Extensions::ArrayExtensions
