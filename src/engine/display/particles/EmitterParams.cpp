/*
 * Turns a particle file's JSON object into EmitterParams. A short-lived reader wraps the object
 * and looks members up by key, so that a missing or mistyped one yields a fallback instead of an
 * error. Paired values are found by adding a suffix to a common key, such as x and y or Variance,
 * and fromJson builds the result from the reader's answers in one expression.
 */
#include "engine/display/particles/EmitterParams.hpp"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace engine {
namespace {

// The cap also keeps a huge number within the range of int before the cast.
constexpr double mostParticlesInAFile = 10'000;

class ParticleFile {
public:
    explicit ParticleFile(const Json& json) : json_(json) {}

    double number(const std::string& key, double fallback = 0) const {
        const auto member = json_.find(key);
        return member != json_.end() && member->is_number() ? member->get<double>() : fallback;
    }

    std::string text(const std::string& key) const {
        const auto member = json_.find(key);
        return member != json_.end() && member->is_string() ? member->get<std::string>() : "";
    }

    Point point(const std::string& key) const { return {number(key + "x"), number(key + "y")}; }

    Varying<double> varying(const std::string& key) const { return {number(key), number(key + "Variance")}; }

    // The mean falls back to 1 and the variance to 0, so a file without colours gives opaque white
    // with no spread.
    Varying<Color> varyingColor(const std::string& key) const { return {color(key, 1), color(key + "Variance", 0)}; }

    /// The file names OpenGL's blend factors by number.
    BlendMode blendMode() const {
        // The destination factor decides first; the source counts only if that is neither 1 nor
        // 769. A source of 774 thus means multiply with a destination of 0, but add with a
        // destination of 1.
        constexpr double one = 1;
        constexpr double oneMinusSourceColor = 769;
        constexpr double destinationColor = 774;
        const double destination = number("blendFuncDestination");
        if (destination == one) return BlendMode::add;
        if (destination == oneMinusSourceColor) return BlendMode::screen;
        return number("blendFuncSource") == destinationColor ? BlendMode::multiply : BlendMode::normal;
    }

private:
    Color color(const std::string& key, double fallback) const {
        return {number(key + "Red", fallback), number(key + "Green", fallback), number(key + "Blue", fallback),
                number(key + "Alpha", fallback)};
    }

    // Only a reference: the reader must not outlive the object it reads.
    const Json& json_;
};

}  // namespace

EmitterParams EmitterParams::fromJson(const Json& json) {
    const ParticleFile file(json);
    // The two accelerations name their keys in full because their variance keys shorten the word
    // to Accel, which varying() would not find. An emitterType other than 1 means gravity. A
    // maxParticles of 12.7 becomes 12, -5 becomes 0 and 50,000 becomes 10,000.
    return {
        .textureFileName = file.text("textureFileName"),
        .emitterType = file.number("emitterType") == 1 ? Type::radius : Type::gravity,
        .blendMode = file.blendMode(),
        .maxParticles = static_cast<int>(std::clamp(file.number("maxParticles"), 0.0, mostParticlesInAFile)),
        .duration = file.number("duration", -1),
        .particleLifespan = file.varying("particleLifespan"),
        .sourcePositionVariance = file.point("sourcePositionVariance"),
        .angle = file.varying("angle"),
        .startParticleSize = file.varying("startParticleSize"),
        .finishParticleSize = file.varying("finishParticleSize"),
        .rotationStart = file.varying("rotationStart"),
        .rotationEnd = file.varying("rotationEnd"),
        .startColor = file.varyingColor("startColor"),
        .finishColor = file.varyingColor("finishColor"),
        .speed = file.varying("speed"),
        .gravity = file.point("gravity"),
        .radialAcceleration = {file.number("radialAcceleration"), file.number("radialAccelVariance")},
        .tangentialAcceleration = {file.number("tangentialAcceleration"), file.number("tangentialAccelVariance")},
        .maxRadius = file.varying("maxRadius"),
        .minRadius = file.varying("minRadius"),
        .rotatePerSecond = file.varying("rotatePerSecond"),
    };
}

}  // namespace engine
