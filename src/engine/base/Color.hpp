#pragma once

#include <cstdint>

namespace engine {

/// A colour with straight alpha. Components run from 0 to 1; beyond that they are drawn as the nearer end.
struct Color {
    double r = 1;
    double g = 1;
    double b = 1;
    double a = 1;

    static constexpr Color gray(double level, double alpha = 1) { return {level, level, level, alpha}; }
    /// From components that run from 0 to 255.
    static constexpr Color bytes(double r, double g, double b, double a = 255) {
        return {r / 255, g / 255, b / 255, a / 255};
    }
    /// From 0xRRGGBB.
    static constexpr Color hex(std::uint32_t rgb) { return bytes(rgb >> 16 & 0xff, rgb >> 8 & 0xff, rgb & 0xff); }

    constexpr Color withAlpha(double alpha) const { return {r, g, b, alpha}; }
    bool operator==(const Color&) const = default;
};

}  // namespace engine
