#pragma once

#include <algorithm>
#include <vector>

namespace topsix {

/// The lengths of the last frames, in seconds, oldest first. Rates are in frames a second, and 0 while it is empty.
class FrameTimes {
public:
    explicit FrameTimes(int capacity) : capacity(std::max(capacity, 1)) {}

    void Add(float seconds) {
        if (std::ssize(times) < capacity) {
            times.push_back(seconds);
            return;
        }
        times[oldest] = seconds;
        oldest = (oldest + 1) % capacity;
    }

    int Count() const { return static_cast<int>(times.size()); }
    float operator[](int i) const { return times[(oldest + i) % times.size()]; }
    float Newest() const { return times.empty() ? 0 : (*this)[Count() - 1]; }

    float AverageRate() const {
        float sum = 0;
        for (const float time : times)
            sum += time;
        return RateOf(sum / std::max(Count(), 1));
    }
    float LowestRate() const { return times.empty() ? 0 : RateOf(*std::ranges::max_element(times)); }
    float HighestRate() const { return times.empty() ? 0 : RateOf(*std::ranges::min_element(times)); }

    static float RateOf(float seconds) { return seconds > 0 ? 1 / seconds : 0; }

private:
    int capacity;
    int oldest = 0;
    std::vector<float> times;
};

} // namespace topsix
