/*
 * Reads and changes single flags in a 64-bit set, counting from 1. Every access goes through
 * singleBit, which checks the index, and the four combining functions differ only in the operation
 * they give to modifyBit.
 */
#include "qbkitlibrary/core/math/Bits.hpp"

#include <functional>
#include <limits>

#include "qbkitlibrary/core/Prelude.hpp"

namespace qb {
namespace {

Bits singleBit(int index) {
    // Shifting by 64 or more, or by a negative count, is undefined, so the index is checked first.
    expect(index >= 1 && index <= std::numeric_limits<Bits>::digits, "ERROR : QBMath : there is no bit {}", index);
    return Bits{1} << (index - 1);
}

}  // namespace

bool getBit(Bits bits, int index) { return (bits & singleBit(index)) != 0; }

Bits setBit(Bits bits, int index, bool value) { return value ? bits | singleBit(index) : bits & ~singleBit(index); }

Bits andBit(Bits bits, int index, bool value) { return modifyBit(std::logical_and{}, bits, index, value); }
Bits orBit(Bits bits, int index, bool value) { return modifyBit(std::logical_or{}, bits, index, value); }
// Two clear values agree as well: a clear bit combined with false becomes set.
Bits xandBit(Bits bits, int index, bool value) { return modifyBit(std::equal_to{}, bits, index, value); }
Bits xorBit(Bits bits, int index, bool value) { return modifyBit(std::not_equal_to{}, bits, index, value); }

std::vector<std::pair<int, bool>> bitRange(Bits bits, int firstIndex, int lastIndex) {
    expect(firstIndex <= lastIndex, "QBMath : bitRange : ERROR : index interval [{},{}] is empty.", firstIndex,
           lastIndex);
    std::vector<std::pair<int, bool>> range;
    // For bits 101 in binary, indexes 1 to 3 give (1, true), (2, false), (3, true).
    for (int index = firstIndex; index <= lastIndex; ++index) range.emplace_back(index, getBit(bits, index));
    return range;
}

std::vector<std::pair<int, bool>> bitRange(Bits bits, int count) {
    // A count below 1 is answered here, because the range form refuses an empty interval.
    return count < 1 ? std::vector<std::pair<int, bool>>{} : bitRange(bits, 1, count);
}

}  // namespace qb
