#pragma once

#include "engine/assets/Reflect.h"
#include "engine/core/Random.h"

#include <vector>

namespace topsix {

/// An entry of a list to draw from, more often the heavier it is. Derive the list's records from it.
struct WeightedDistibutionItem {
    float weight = 1;

    REFLECT(WeightedDistibutionItem, void, FIELDS(weight))
};

/// Draws from lists of `WeightedDistibutionItem`s with the game's generator.
namespace WeightedDistibutionList {

/// -1 for an empty list. An item of weight 0 comes only when all weigh 0, and then the first.
template <std::derived_from<WeightedDistibutionItem> T>
int WeightedRandomIndex(const std::vector<T>& list) {
    float total = 0;
    for (const T& item : list)
        total += item.weight;
    // Drawn from [0, 1): the first item of weight 0 could otherwise win only on an exact 0.
    const float wanted = total * Random::Global().Value();
    float sum = 0;
    int lastWeighed = list.empty() ? -1 : 0;
    for (std::size_t index = 0; index < list.size(); ++index) {
        if (list[index].weight <= 0)
            continue;
        sum += list[index].weight;
        lastWeighed = static_cast<int>(index);
        if (sum > wanted)
            return lastWeighed;
    }
    // All weigh 0, or rounding left the sum a hair short.
    return lastWeighed;
}

/// Null for an empty list.
template <std::derived_from<WeightedDistibutionItem> T>
const T* WeightedRandom(const std::vector<T>& list) {
    const int index = WeightedRandomIndex(list);
    return index < 0 ? nullptr : &list[static_cast<std::size_t>(index)];
}

} // namespace WeightedDistibutionList

} // namespace topsix
