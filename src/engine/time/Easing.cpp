/*
 * Turns a fraction of time into eased progress from one table of curves. `ease` settles the two
 * ends and `linear` itself, then splits the easing's number into a family and a form, and derives
 * the out and in-out forms from the family's in curve. `mirrored` and `easingNamed` make the way
 * back from family and form to number. The rows of the table, the forms and the enumeration in the
 * header must therefore keep the same order.
 */
#include "engine/time/Easing.hpp"

#include <array>
#include <cmath>
#include <numbers>
#include <string>

namespace engine {
namespace {

using std::numbers::pi;

// The shift by a quarter period puts the sine at -1 when t is 1, so that the curve ends at 1
// whatever the period.
double elasticIn(double t, double period) {
    return -std::exp2(10 * (t - 1)) * std::sin((t - 1 - period / 4) * 2 * pi / period);
}

double backIn(double t, double overshoot) { return t * t * ((overshoot + 1) * t - overshoot); }

double bounceOut(double t) {
    const auto arc = [t](double middle, double top) { return 7.5625 * std::pow(t - middle / 2.75, 2) + top; };
    if (t < 1 / 2.75) return arc(0, 0);
    if (t < 2 / 2.75) return arc(1.5, 0.75);
    if (t < 2.5 / 2.75) return arc(2.25, 0.9375);
    return arc(2.625, 0.984375);
}

/// Each family is given by its in form; the out form is its reflection and the in-out form joins the two.
struct EasingFamily {
    std::string_view name;
    double (*in)(double);
    // The curve for both halves of the in-out form; only Elastic and Back give one that differs
    // from `in`.
    double (*inOfInOut)(double) = in;
};

constexpr double backOvershoot = 1.70158;
constexpr std::array<EasingFamily, 10> easingFamilies{{
    {"Quad", [](double t) { return t * t; }},
    {"Cubic", [](double t) { return t * t * t; }},
    {"Quart", [](double t) { return t * t * t * t; }},
    {"Quint", [](double t) { return t * t * t * t * t; }},
    {"Expo", [](double t) { return std::exp2(10 * (t - 1)); }},
    {"Sine", [](double t) { return 1 - std::cos(t * pi / 2); }},
    {"Circ", [](double t) { return 1 - std::sqrt(1 - t * t); }},
    {"Elastic", [](double t) { return elasticIn(t, 0.3); }, [](double t) { return elasticIn(t, 0.45); }},
    {"Back", [](double t) { return backIn(t, backOvershoot); },
     [](double t) { return backIn(t, backOvershoot * 1.525); }},
    {"Bounce", [](double t) { return 1 - bounceOut(1 - t); }},
}};

// After `linear`, the enumeration lists these three forms of each family in turn.
enum class EasingForm { in, out, inOut };
constexpr std::array<std::string_view, 3> easingFormNames{"in", "out", "inOut"};

// `inOutQuad` is 3, so its family is (3 - 1) / 3 = 0 and its form (3 - 1) % 3 = 2. `linear` must
// be handled before: its 0 would wrap round to a huge index.
std::size_t familyOf(Easing easing) { return (static_cast<std::size_t>(easing) - 1) / 3; }
EasingForm formOf(Easing easing) { return static_cast<EasingForm>((static_cast<int>(easing) - 1) % 3); }
Easing easingOf(std::size_t family, EasingForm form) {
    return static_cast<Easing>(1 + 3 * family + static_cast<std::size_t>(form));
}

}  // namespace

double ease(Easing easing, double progress) {
    // Makes the ends exact, which the curves alone do not: Expo gives 2^-10 at 0.
    if (progress <= 0) return 0;
    if (progress >= 1) return 1;
    if (easing == Easing::linear) return progress;

    const EasingFamily& family = easingFamilies[familyOf(easing)];
    if (formOf(easing) == EasingForm::in) return family.in(progress);
    if (formOf(easing) == EasingForm::out) return 1 - family.in(1 - progress);
    // The second half is the first one turned about the middle: `inOutQuad` at 0.75 gives 1 - 0.5
    // * 0.5 / 2 = 0.875.
    return progress < 0.5 ? family.inOfInOut(2 * progress) / 2 : 1 - family.inOfInOut(2 - 2 * progress) / 2;
}

Easing mirrored(Easing easing) {
    if (easing == Easing::linear || formOf(easing) == EasingForm::inOut) return easing;
    return easingOf(familyOf(easing), formOf(easing) == EasingForm::in ? EasingForm::out : EasingForm::in);
}

std::optional<Easing> easingNamed(std::string_view name) {
    if (name == "linear") return Easing::linear;
    for (std::size_t family = 0; family < easingFamilies.size(); ++family) {
        for (std::size_t form = 0; form < easingFormNames.size(); ++form) {
            if (name == std::string(easingFormNames[form]).append(easingFamilies[family].name)) {
                return easingOf(family, static_cast<EasingForm>(form));
            }
        }
    }
    return std::nullopt;
}

}  // namespace engine
