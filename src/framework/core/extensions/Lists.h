#pragma once

#include "engine/core/Random.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

/// Helpers for any list with `size` and `[]`. Picking from an empty one throws `std::out_of_range`.
namespace topsix {

template <class List>
void Shuffle(List& list, Random random = Random()) {
    for (int left = static_cast<int>(std::size(list)); left > 1; --left)
        std::iter_swap(std::begin(list) + random.Range(0, left), std::begin(list) + (left - 1));
}
/// The same seed gives the same order.
template <class List>
void Shuffle(List& list, int seed) {
    Shuffle(list, Random(seed));
}

template <class List>
int CountToPickFrom(const List& list) {
    if (std::empty(list))
        throw std::out_of_range("Can't get a random item from an empty list !");
    return static_cast<int>(std::size(list));
}

template <class List>
int RandomIndex(const List& list) {
    return Random::Global().Range(0, CountToPickFrom(list));
}
template <class List>
int RandomIndex(const List& list, int seed) {
    return Random(seed).Range(0, CountToPickFrom(list));
}

template <class List>
auto RandomItem(const List& list) {
    return list[RandomIndex(list)];
}
template <class List>
auto RandomItem(const List& list, int seed) {
    return list[RandomIndex(list, seed)];
}

/// Counting the seed up from 0 gives every item once, then every item again in another order, and so on.
template <class List>
auto ShuffleRandomItem(const List& list, int seed) {
    const int count = CountToPickFrom(list);
    std::vector copy(std::begin(list), std::end(list));
    Shuffle(copy, seed / count);
    return std::ranges::range_value_t<List>(copy.at(seed % count));
}

template <class List>
decltype(auto) FirstItem(List& list) {
    return list.at(0);
}
template <class List>
decltype(auto) LastItem(List& list) {
    return list.at(list.size() - 1);
}

template <class T>
void AddIfNotContains(std::vector<T>& list, const std::type_identity_t<T>& item) {
    if (std::find(list.begin(), list.end(), item) == list.end())
        list.push_back(item);
}
template <class T>
void AddIfNotContains(std::vector<T>& list, std::vector<T> items) {
    for (const T& item : items)
        AddIfNotContains(list, item);
}

/// Removes the first equal item only.
template <class T>
void RemoveIfContains(std::vector<T>& list, const std::type_identity_t<T>& item) {
    if (const auto found = std::find(list.begin(), list.end(), item); found != list.end())
        list.erase(found);
}
template <class T>
void RemoveIfContains(std::vector<T>& list, std::vector<T> items) {
    for (const T& item : items)
        RemoveIfContains(list, item);
}

} // namespace topsix
