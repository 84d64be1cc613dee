#pragma once

#include <concepts>
#include <cstdint>
#include <utility>
#include <vector>

namespace qb {

/// A set of flags; bit 1 is the least significant and bit 64 the last.
using Bits = std::uint64_t;

/// The bits that are true among the arguments, the first argument being bit 1.
constexpr Bits bitMask(std::same_as<bool> auto... flags) {
    Bits mask = 0;
    [[maybe_unused]] int shift = 0;
    ((mask |= Bits{flags} << shift++), ...);
    return mask;
}

/// Whether the bit is set.
bool getBit(Bits bits, int index);
/// The bits with one of them replaced by `value`.
Bits setBit(Bits bits, int index, bool value);

/// The bits with one of them replaced by `combine(that bit, value)`.
Bits modifyBit(std::predicate<bool, bool> auto combine, Bits bits, int index, bool value) {
    return setBit(bits, index, combine(getBit(bits, index), value));
}

/// The bit stays set only when `value` is true.
Bits andBit(Bits bits, int index, bool value);
/// The bit becomes set when `value` is true.
Bits orBit(Bits bits, int index, bool value);
/// The bit becomes set when it agrees with `value`, and clear otherwise.
Bits xandBit(Bits bits, int index, bool value);
/// The bit becomes set when it differs from `value`, and clear otherwise.
Bits xorBit(Bits bits, int index, bool value);

/// The (index, bit) pairs from the first index to the last, both included; the range must not be empty.
std::vector<std::pair<int, bool>> bitRange(Bits bits, int firstIndex, int lastIndex);
/// The (index, bit) pairs of the lowest `count` bits.
std::vector<std::pair<int, bool>> bitRange(Bits bits, int count);

}  // namespace qb
