/*
 * Builds, combines and undoes affine maps in closed form. Both factories end in `placing`, which
 * fills the linear part first and derives the translation from it. The inverse depends on the same
 * determinant that `isInvertible` tests.
 */
#include "engine/base/Transform.hpp"

#include <cmath>
#include <numbers>

namespace engine {

Transform Transform::placing(Point position, Point scale, double degrees, Point pivot) {
    const double radians = degrees * std::numbers::pi / 180;
    const double cosine = degrees == 0 ? 1 : std::cos(radians);
    const double sine = degrees == 0 ? 0 : std::sin(radians);
    Transform result{cosine * scale.x, sine * scale.x, -sine * scale.y, cosine * scale.y};
    // The translation is still zero here, so this is what brings the pivot to `position`: scale 2,
    // pivot (3, 4) and position (10, 0) give the offset (4, -8).
    const Point offset = position - result.apply(pivot);
    result.tx = offset.x;
    result.ty = offset.y;
    return result;
}

Transform Transform::mapping(const Bounds& from, const Bounds& to) {
    // A side of no length gets scale 0 instead of a division by zero.
    const auto ratio = [](double wanted, double given) { return given == 0 ? 0 : wanted / given; };
    const Point scale{ratio(to.width(), from.width()), ratio(to.height(), from.height())};
    return placing({to.xMin, to.yMin}, scale, 0, {from.xMin, from.yMin});
}

Bounds Transform::apply(const Bounds& bounds) const {
    const Size reach{std::abs(a) * bounds.width() + std::abs(c) * bounds.height(),
                     std::abs(b) * bounds.width() + std::abs(d) * bounds.height()};
    return Bounds::around(apply(bounds.center()), reach);
}

// Zero, subnormal, infinite and NaN determinants all fail this test.
bool Transform::isInvertible() const { return std::isnormal(a * d - b * c); }

Transform Transform::inverse() const {
    if (!isInvertible()) return {0, 0, 0, 0};
    const double det = a * d - b * c;
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

}  // namespace engine
