#pragma once

#include <cstdint>
#include <memory>

namespace engine {

/// A source of random numbers. One seed gives the same numbers with every standard library.
class Random {
public:
    explicit Random(std::uint64_t seed);
    ~Random();
    Random(const Random&) = delete;
    Random& operator=(const Random&) = delete;

    void seed(std::uint64_t seed);
    /// From 0 up to, but not including, 1.
    double fraction();
    /// From `low` up to `high`.
    double between(double low, double high) { return low + fraction() * (high - low); }
    /// A whole number from `low` to `high`, both included.
    int integer(int low, int high);
    /// One element of a list that is not empty.
    template <class List>
    auto& pick(List& list) {
        return list[static_cast<std::size_t>(integer(0, static_cast<int>(std::size(list)) - 1))];
    }

private:
    struct Generator;  // Keeps <random>, which is slow to compile, out of this header.
    std::unique_ptr<Generator> generator_;
};

}  // namespace engine
