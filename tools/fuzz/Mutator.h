#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace topsix::fuzz {

/// Makes damaged variants of good inputs: bytes flipped, cut, doubled or spliced from another input, and, in text
/// that looks like JSON, values swapped for ones of another kind or at the limits of their numbers. The same seed
/// gives the same inputs.
class Mutator {
public:
    explicit Mutator(std::uint64_t seed) : random(seed) {}

    /// One to a few changes of `input`; `others` lends pieces to splice in, and may be empty.
    std::string Mutate(const std::string& input, const std::vector<std::string>& others);

    std::size_t Below(std::size_t bound) {
        return bound == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, bound - 1)(random);
    }

private:
    void ChangeOnce(std::string& text, const std::vector<std::string>& others);
    void ChangeBytes(std::string& text, const std::vector<std::string>& others);
    /// False when the text holds no value to swap.
    bool ChangeJsonValue(std::string& text);

    std::mt19937_64 random;
};

} // namespace topsix::fuzz
